#pragma once

#include "stage/element.h"
#include "stage/values.h"
#include "store/numbers.h"

namespace tessavel {

/// A counter button: it counts its presses from 0 to `Modular` - 1, and round again.
namespace ButtonCounterMd {

inline constexpr std::string_view ModuleName = "ButtonCounter";

struct ButtonCounterDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  std::uint32_t Counter;
  std::uint32_t Modular;
};
RECORD(ButtonCounterDto, Name, Layer, Active, Counter, Modular);

struct ButtonCounter {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  std::uint32_t Counter;
  PIntMd::PUInt32 Modular;
};
RECORD(ButtonCounter, Name, Layer, Active, Counter, Modular);

inline const ButtonCounter DefaultButtonCounter{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive, 0,
                                                PIntMd::DefaultPUInt32};

/// Brings the count into range.
Result<ButtonCounter> Create(const ButtonCounterDto& btnDto);
ButtonCounterDto Value(const ButtonCounter& btnCnt);
ButtonCounter IncrementCounter(const ButtonCounter& btnCnt);
/// From 0 it wraps to `Modular` - 1.
ButtonCounter DecrementCounter(const ButtonCounter& btnCnt);
ButtonCounter SetActive(ActiveMd::Active active, const ButtonCounter& btnCnt);

// These two may leave the count out of range.
ButtonCounter SetCounter(std::uint32_t counter, const ButtonCounter& btnCnt);
ButtonCounter SetModular(PIntMd::PUInt32 modular, const ButtonCounter& btnCnt);

}  // namespace ButtonCounterMd

namespace ButtonCounterPr {

using ButtonCounterMd::ButtonCounter;

inline constexpr std::string_view ModuleName = "ButtonCounterPr";

enum class Msg { ToActive, ToInactive, Increment, Decrement };
BOOST_DESCRIBE_ENUM(Msg, ToActive, ToInactive, Increment, Decrement)

Result<ButtonCounter> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto, std::uint32_t modular,
                             std::uint32_t count);
Result<ButtonCounter> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const ButtonCounter& model);
void View(const ButtonCounter& model, Node& transform);
ButtonCounter Update(Msg msg, const ButtonCounter& model);
Change<ButtonCounter> Increment(const ButtonCounter& btnCnt);
Result<std::int32_t> GetNumber(const ButtonCounter& btnCnt);

}  // namespace ButtonCounterPr

namespace ButtonCounterVw {

using ButtonCounterMd::ButtonCounter;

inline constexpr std::string_view ModuleName = "ButtonCounterVw";

/// A stored button keeps its modulus and count, but negative arguments fail even then.
Result<ButtonCounter> Start(const SaveContextDto& contextDto, Node& transform, std::int32_t modular, std::int32_t count,
                            const StartOver<ButtonCounter>& startOver);
/// Leaves the scene alone.
Result<ButtonCounter> Increment(const SaveContextDto& contextDto, const std::string& btnName);
Result<std::int32_t> GetNumber(const SaveContextDto& contextDto, const std::string& btnName);

}  // namespace ButtonCounterVw

}  // namespace tessavel
