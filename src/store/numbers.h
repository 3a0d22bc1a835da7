#pragma once

#include <cstdint>

#include "core/result.h"

// Validated numbers. `Create…` refuses a bad value with an error result; the constructors throw.

namespace tessavel {

namespace PIntMd {

inline constexpr std::string_view ModuleName = "PIntMd";

template <class Int>
struct Positive {
  constexpr explicit Positive(Int value) : Value(value) {
    if (value <= 0) throw std::invalid_argument("0 < Value");
  }

  Int Value;
  RECORD_TEMPLATE(Positive,
                  std::is_signed_v<Int> ? (sizeof(Int) == 4 ? "PInt32" : "PInt64")
                                        : (sizeof(Int) == 4 ? "PUInt32" : "PUInt64"),
                  Value);
};

using PInt32 = Positive<std::int32_t>;
using PUInt32 = Positive<std::uint32_t>;
using PInt64 = Positive<std::int64_t>;
using PUInt64 = Positive<std::uint64_t>;

inline constexpr PInt32 DefaultPInt32{1};
inline constexpr PUInt32 DefaultPUInt32{1};
inline constexpr PInt64 DefaultPInt64{1};
inline constexpr PUInt64 DefaultPUInt64{1};

Result<PInt32> Create32(std::int32_t positiveInt);
Result<PUInt32> CreateU32(std::uint32_t positiveInt);
Result<PInt64> Create64(std::int64_t positiveInt);
Result<PUInt64> CreateU64(std::uint64_t positiveInt);

inline std::int32_t Value32(PInt32 pInt) { return pInt.Value; }
inline std::uint32_t ValueU32(PUInt32 pInt) { return pInt.Value; }
inline std::int64_t Value64(PInt64 pInt) { return pInt.Value; }
inline std::uint64_t ValueU64(PUInt64 pInt) { return pInt.Value; }

}  // namespace PIntMd

namespace ModMd {

inline constexpr std::string_view ModuleName = "ModMd";

inline std::uint32_t ModRangeUInt32(PIntMd::PUInt32 modular, std::uint32_t x) { return x % modular.Value; }
inline std::uint64_t ModRangeUInt64(PIntMd::PUInt64 modular, std::uint64_t x) { return x % modular.Value; }

}  // namespace ModMd

namespace IntCastMd {

inline constexpr std::string_view ModuleName = "IntCastMd";

Result<std::uint32_t> Int32ToUInt32(std::int32_t x);
Result<std::int32_t> UInt32ToInt32(std::uint32_t x);
Result<std::uint64_t> Int64ToUInt64(std::int64_t x);
Result<std::int64_t> UInt64ToInt64(std::uint64_t x);

}  // namespace IntCastMd

/// Steps through a cycle of `count` indices. `curIndex` is not checked.
namespace IndexMd {

inline constexpr std::string_view ModuleName = "IndexerMd";

Result<std::int32_t> NextIndex(std::int32_t count, std::int32_t curIndex);
Result<std::int32_t> PrevIndex(std::int32_t count, std::int32_t curIndex);

}  // namespace IndexMd

namespace PFloatMd {

inline constexpr std::string_view ModuleName = "PFloatMd";

template <class Float>
struct Positive {
  explicit Positive(Float value) : Value(value) {
    if (value <= 0) throw std::out_of_range("0 < Value");
  }

  Float Value;
  RECORD_TEMPLATE(Positive, sizeof(Float) == 4 ? "PFloat32" : "PFloat64", Value);
};

using PFloat32 = Positive<float>;
using PFloat64 = Positive<double>;

Result<PFloat32> CreatePFloat32(float positive);
Result<PFloat64> CreateFloat64(double positive);

inline float Value32(PFloat32 x) { return x.Value; }
inline double Value64(PFloat64 x) { return x.Value; }

}  // namespace PFloatMd

namespace UFloatMd {

inline constexpr std::string_view ModuleName = "UFloatMd";

template <class Float>
struct NonNegative {
  explicit NonNegative(Float value) : Value(value) {
    if (value < 0) throw std::invalid_argument("0f <= Value");
  }

  Float Value;
  RECORD_TEMPLATE(NonNegative, sizeof(Float) == 4 ? "UFloat32" : "UFloat64", Value);
};

using UFloat32 = NonNegative<float>;
using UFloat64 = NonNegative<double>;

Result<UFloat32> CreateUFloat32(float nonNeg);
Result<UFloat64> CreateUFloat64(double nonNeg);

inline float Value32(UFloat32 x) { return x.Value; }
inline double Value64(UFloat64 x) { return x.Value; }

}  // namespace UFloatMd

namespace FloatMd {

inline constexpr std::string_view ModuleName = "FlaotMd";

/// Rounds to `digit` decimal places, 0 to 15; a midpoint goes to the even neighbour.
Result<float> Round(std::int32_t digit, float self);
bool NealyEqualTo(UFloatMd::UFloat32 tolerance, float self, float other);

}  // namespace FloatMd

}  // namespace tessavel
