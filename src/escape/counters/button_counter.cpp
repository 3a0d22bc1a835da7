/*
 * Keeps a count that runs round a modulus, as a model that is loaded, replaced by a changed copy
 * and saved by name. The Vw functions check the save context, load the model through Pr and hand
 * any change to Commit. Pr turns a message into a new model and logs the step, while Md does the
 * arithmetic and the checks. Stored and newly made buttons both pass through Md's Create, so both
 * start with the count in range.
 */
#include "escape/counters/button_counter.h"

#include "stage/log.h"
#include "stage/view.h"

namespace tessavel {

namespace ButtonCounterMd {
namespace {

// The modulus has to be checked before the count, since the count is reduced by it. A count of 12
// with modulus 10 comes out as 2, not as an error, while a bad name, layer or modulus ends the
// function with that error.
Result<ButtonCounter> Validate(const ButtonCounterDto& btnDto) {
  TRY_LET(name, NameMd::Create(DefaultButtonCounter, btnDto.Name));
  TRY_LET(layer, LayerMd::Create(btnDto.Layer));
  TRY_LET(modular, PIntMd::CreateU32(btnDto.Modular));
  return ButtonCounter{name, layer, ActiveMd::Create(btnDto.Active), ModMd::ModRangeUInt32(modular, btnDto.Counter),
                       modular};
}

}  // namespace

Result<ButtonCounter> Create(const ButtonCounterDto& btnDto) { return Validate(btnDto).WrapErr(ModuleName, "Create"); }

ButtonCounterDto Value(const ButtonCounter& btnCnt) {
  return {btnCnt.Name.Value, btnCnt.Layer.Value, btnCnt.Active.Value, btnCnt.Counter, btnCnt.Modular.Value};
}

ButtonCounter IncrementCounter(const ButtonCounter& btnCnt) {
  // With modulus 10, a count of 9 becomes 10 and then 0. A count below the modulus leaves room for
  // the + 1 in 32 bits.
  return SetCounter(ModMd::ModRangeUInt32(btnCnt.Modular, btnCnt.Counter + 1), btnCnt);
}

ButtonCounter DecrementCounter(const ButtonCounter& btnCnt) {
  // Unsigned 0 - 1 would give 4294967295, which modulo 10 is 5. Starting from the modulus instead
  // gives 10 - 1 = 9.
  const std::uint32_t from = btnCnt.Counter == 0 ? btnCnt.Modular.Value : btnCnt.Counter;
  return SetCounter(ModMd::ModRangeUInt32(btnCnt.Modular, from - 1), btnCnt);
}

ButtonCounter SetActive(ActiveMd::Active active, const ButtonCounter& btnCnt) {
  return With(btnCnt, &ButtonCounter::Active, active);
}

ButtonCounter SetCounter(std::uint32_t counter, const ButtonCounter& btnCnt) {
  return With(btnCnt, &ButtonCounter::Counter, counter);
}

ButtonCounter SetModular(PIntMd::PUInt32 modular, const ButtonCounter& btnCnt) {
  // The count is not reduced here: 7 stays 7 under a new modulus of 5, until an increment makes it
  // 8 modulo 5 = 3.
  return With(btnCnt, &ButtonCounter::Modular, modular);
}

}  // namespace ButtonCounterMd

namespace ButtonCounterPr {
namespace {

ButtonCounter Apply(Msg msg, const ButtonCounter& model) {
  switch (msg) {
    case Msg::ToActive: return ButtonCounterMd::SetActive({true}, model);
    case Msg::ToInactive: return ButtonCounterMd::SetActive({false}, model);
    case Msg::Increment: return ButtonCounterMd::IncrementCounter(model);
    case Msg::Decrement: return ButtonCounterMd::DecrementCounter(model);
  }
  // Reached only by a value outside the enumerators, since each case returns. It throws, while
  // load and range failures come back as a Result.
  throw std::logic_error("ButtonCounterPr Unknown message");
}

}  // namespace

Result<ButtonCounter> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto, std::uint32_t modular,
                             std::uint32_t count) {
  // The parameters arrive as modulus then count, but the DTO takes Counter before Modular. Both
  // are std::uint32_t, so the compiler would accept them swapped.
  return ButtonCounterMd::Create({nameDto, layerDto, activeDto, count, modular});
}

Result<ButtonCounter> Load(const SaveContext& context, const std::string& nameDto) {
  TRY(NameMd::CheckName("ButtonCounter", nameDto));
  return LoadElement<ButtonCounterMd::ButtonCounterDto>(ModuleName, context, nameDto, ButtonCounterMd::Create);
}

Result<Unit> Save(const SaveContext& context, const ButtonCounter& model) { return SaveElement(context, model); }

void View(const ButtonCounter& model, Node& transform) { ViewMd::ViewActive(model, transform); }

ButtonCounter Update(Msg msg, const ButtonCounter& model) {
  return LogMd::LogUpdate(ModuleName, msg, model, Apply(msg, model), LogMd::ShortUpdateFormat);
}

// Nothing is stored yet; the Change has to go to Commit, as ButtonCounterVw::Increment does.
Change<ButtonCounter> Increment(const ButtonCounter& btnCnt) { return ChangeTo(Update(Msg::Increment, btnCnt)); }

// The count is unsigned, so one above 2147483647 has no std::int32_t value; hence the Result.
Result<std::int32_t> GetNumber(const ButtonCounter& btnCnt) { return IntCastMd::UInt32ToInt32(btnCnt.Counter); }

}  // namespace ButtonCounterPr

namespace ButtonCounterVw {

Result<ButtonCounter> Start(const SaveContextDto& contextDto, Node& transform, std::int32_t modular, std::int32_t count,
                            const StartOver<ButtonCounter>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // A negative modulus stops here. PIntMd::CreateU32 tests this argument later, and only if create
  // runs.
  TRY_LET(modulus, IntCastMd::Int32ToUInt32(modular).WrapErr(ModuleName, "Start"));
  TRY_LET(counter, IntCastMd::Int32ToUInt32(count).WrapErr(ModuleName, "Start"));
  const auto create = [&] {
    return ButtonCounterPr::Create(transform.Name(), transform.Layer(), transform.ActiveInHierarchy(), modulus,
                                   counter);
  };
  return LoadOrCreate(context, transform.Name(), ButtonCounterPr::Load, create, startOver)
      .WrapErr(ModuleName, "Start")
      .TeeMap([&](const ButtonCounter& button) { ButtonCounterPr::View(button, transform); });
}

Result<ButtonCounter> Increment(const SaveContextDto& contextDto, const std::string& btnName) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Increment"));
  // A failed load returns here, before anything is committed.
  TRY_LET(button, ButtonCounterPr::Load(context, btnName));
  return Commit(context, ButtonCounterPr::Increment(button));
}

Result<std::int32_t> GetNumber(const SaveContextDto& contextDto, const std::string& btnName) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetNumber"));
  return ButtonCounterPr::Load(context, btnName).Bind(ButtonCounterPr::GetNumber);
}

}  // namespace ButtonCounterVw

}  // namespace tessavel
