/*
 * Loads the shop file once and runs one lambda over its two arrays, giving it the name of the kind
 * field, the kinds allowed there and the widget table to satisfy. A first pass over an array
 * reports faulty items and gathers ids, and a second looks up each widget's id in what was
 * gathered. Faults go to package.Fail and checking goes on where it can, so one run can report
 * several.
 */
#include "tools/content/ShopCheck.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>

namespace vellmoor::content {

namespace {

using json = nlohmann::json;

const char* const SHOP = "shop/purchase_items.json";

}  // namespace

const std::vector<ShopCheck::Widget>& ShopCheck::RefillWidgets() {
    static const std::vector<Widget> widgets = {{1, "life"}, {2, "life"}, {3, "hint"}, {4, "hint"}};
    return widgets;
}

const std::vector<ShopCheck::Widget>& ShopCheck::ShopWidgets() {
    static const std::vector<Widget> widgets = {
        {101, "standard"}, {102, "standard"}, {103, "offer"}, {104, "ad"}};
    return widgets;
}

void ShopCheck::Run(CheckedPackage& package) {
    auto shop = package.Data(SHOP);
    if (!shop) {
        package.Fail(SHOP, "missing or not a JSON object");
        return;
    }
    auto items = [&](const char* key, const char* kindKey, const std::set<std::string>& kinds,
                     const std::vector<Widget>& widgets) {
        auto it = shop->find(key);
        if (it == shop->end() || !it->is_array()) {
            package.Fail(SHOP, std::string("\"") + key + "\" must be an array");
            return;
        }
        // Holds the first kind seen for an id, because emplace leaves an existing entry alone. If
        // id 3 comes as "hint" and again as "life", the second is reported as a repeat and the
        // widget is compared with "hint".
        std::map<int, std::string> byId;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& item = (*it)[i];
            std::string where = fmt::format("{}[{}]: ", key, i);
            if (!HasInteger(item, "id")) {
                package.Fail(SHOP, where + "needs an integer \"id\"");
                continue;
            }
            int id = item["id"].get<int>();
            // An absent kind reads as an empty string, which is in neither set of kinds, so it is
            // reported. The item still enters byId, so its widget does not report it as missing as
            // well.
            std::string kind = item.value(kindKey, "");
            if (!kinds.count(kind))
                package.Fail(SHOP,
                             where + fmt::format("\"{}\" \"{}\" is not one of the known kinds",
                                                 kindKey, kind));
            if (!byId.emplace(id, kind).second)
                package.Fail(SHOP, where + fmt::format("id {} is given twice", id));
        }
        for (const Widget& w : widgets) {
            auto found = byId.find(w.Id);
            if (found == byId.end())
                package.Fail(SHOP, fmt::format("{}: no item with id {} for its widget", key, w.Id));
            else if (found->second != w.Kind)
                package.Fail(SHOP, fmt::format("{}: item {} must be \"{}\" for its widget", key,
                                               w.Id, w.Kind));
        }
    };
    items("LocalItems", "product_type", {"hint", "life"}, RefillWidgets());
    items("StoreItems", "type", {"standard", "offer", "ad"}, ShopWidgets());
}

}  // namespace vellmoor::content
