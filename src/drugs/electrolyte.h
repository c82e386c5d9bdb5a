// Running composition totals of a day's infusions: each bag of a product adds its
// contents to the totals, and the energy and the ratio of non-protein calories to
// nitrogen follow from the totals on every addition.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::drugs {

// What a bag contains, in the order of the product table's columns.
enum class Content { Volume, Na, Cl, K, Sugar, Amino, Fat, Nitrogen };
inline constexpr std::size_t kContents = 8;

// ml, mEq (Na, Cl, K) and g (sugar, amino acids, fat, nitrogen).
struct Totals {
    std::array<double, kContents> amount{};

    double& operator[](Content c) { return amount[static_cast<std::size_t>(c)]; }
    double operator[](Content c) const { return amount[static_cast<std::size_t>(c)]; }
};

struct InfusionProduct {
    const char* text; // the list text, which is also what the product is found by
    std::array<std::optional<double>, kContents> adds; // an empty cell adds nothing
};

// In list order.
std::span<const InfusionProduct> infusionProducts();

// The product whose text equals `text` exactly; nullptr when none does.
const InfusionProduct* findInfusionProduct(std::string_view text);

// The totals after one bag of `product` (nullptr adds nothing). Each total is the
// decimal it stands for, as its box shows it and the next addition reads it back.
Totals addBag(const Totals& totals, const InfusionProduct* product);

// Cal: 4 per gram of sugar and of amino acids, 9 per gram of fat.
double energy(const Totals& t);

// Non-protein Cal per gram of nitrogen; NaN without nitrogen.
double calorieNitrogenRatio(const Totals& t);

enum class RatioBand { Low, Within, High };

// 150 to 220 is the range sought, bounds included; taken on the unrounded ratio as a
// decimal; none for a non-number.
std::optional<RatioBand> ratioBand(double ratio);

// The window's formula card (F1).
extern const char* const kElectrolyteCard;

CalcForm* createElectrolyte();

} // namespace kv::drugs
