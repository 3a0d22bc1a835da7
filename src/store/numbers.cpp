#include "store/numbers.h"

#include <cmath>
#include <utility>

namespace tessavel {

namespace PIntMd {
namespace {

template <class Int>
Result<Positive<Int>> Create(std::string_view funName, Int value) {
  if (value <= 0) return CreateErrMsg(ModuleName, funName, "0 < " + std::string(SimpleName<Positive<Int>>));
  return Positive<Int>(value);
}

}  // namespace

Result<PInt32> Create32(std::int32_t positiveInt) { return Create("Create32", positiveInt); }
Result<PUInt32> CreateU32(std::uint32_t positiveInt) { return Create("CreateU32", positiveInt); }
Result<PInt64> Create64(std::int64_t positiveInt) { return Create("Create64", positiveInt); }
Result<PUInt64> CreateU64(std::uint64_t positiveInt) { return Create("CreateU64", positiveInt); }

}  // namespace PIntMd

namespace IntCastMd {
namespace {

template <class To, class From>
Result<To> Cast(std::string_view funName, std::string_view rule, From x) {
  if (!std::in_range<To>(x)) return CreateErrMsg(ModuleName, funName, rule);
  return static_cast<To>(x);
}

}  // namespace

Result<std::uint32_t> Int32ToUInt32(std::int32_t x) { return Cast<std::uint32_t>("Int32ToUInt32", "0 <= x", x); }

Result<std::int32_t> UInt32ToInt32(std::uint32_t x) {
  return Cast<std::int32_t>("UInt32ToInt32", "x <= Int32.MaxValue", x);
}

Result<std::uint64_t> Int64ToUInt64(std::int64_t x) { return Cast<std::uint64_t>("Int64ToUInt64", "0 <= x", x); }

Result<std::int64_t> UInt64ToInt64(std::uint64_t x) {
  return Cast<std::int64_t>("UInt64ToInt64", "x <= Int64.MaxValue", x);
}

}  // namespace IntCastMd

namespace IndexMd {
namespace {

/// `sum` wraps round to 32 bits first.
Result<std::int32_t> Remainder(std::string_view funName, std::int64_t sum, std::int32_t count) {
  if (count <= 0) return CreateErrMsg(ModuleName, funName, "0 < count");
  return static_cast<std::int32_t>(sum) % count;
}

}  // namespace

Result<std::int32_t> NextIndex(std::int32_t count, std::int32_t curIndex) {
  return Remainder("NextIndex", std::int64_t{curIndex} + 1, count);
}

Result<std::int32_t> PrevIndex(std::int32_t count, std::int32_t curIndex) {
  return Remainder("PrevIndex", std::int64_t{count} + curIndex - 1, count);
}

}  // namespace IndexMd

namespace PFloatMd {

Result<PFloat32> CreatePFloat32(float positive) {
  if (positive > 0) return PFloat32(positive);
  return CreateErrMsg(ModuleName, "CreatePFloat32", "0f < PFloat32");
}

Result<PFloat64> CreateFloat64(double positive) {
  if (positive > 0) return PFloat64(positive);
  return CreateErrMsg(ModuleName, "CreateFloat64", "0 < PFloat64");
}

}  // namespace PFloatMd

namespace UFloatMd {

Result<UFloat32> CreateUFloat32(float nonNeg) {
  if (nonNeg >= 0) return UFloat32(nonNeg);
  return CreateErrMsg(ModuleName, "CreateUFloat32", "0f <= UFloat32");
}

Result<UFloat64> CreateUFloat64(double nonNeg) {
  if (nonNeg >= 0) return UFloat64(nonNeg);
  return CreateErrMsg(ModuleName, "CreateUFloat64", "0 <= UFloat64");
}

}  // namespace UFloatMd

namespace FloatMd {

Result<float> Round(std::int32_t digit, float self) {
  if (digit < 0 || digit > 15) {
    return CreateExnMsg(ModuleName, "Round",
                        "Rounding digits must be between 0 and 15, inclusive.\nParameter name: digits");
  }
  if (std::abs(self) >= 1e16) return self;
  const double scale = std::pow(10.0, digit);
  return static_cast<float>(std::nearbyint(self * scale) / scale);
}

bool NealyEqualTo(UFloatMd::UFloat32 tolerance, float self, float other) {
  return std::abs(self - other) <= tolerance.Value;
}

}  // namespace FloatMd

}  // namespace tessavel
