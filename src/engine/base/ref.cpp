/*
 * Gives each entity a slot in a shared table and the generation that the slot has at that time. A
 * `Life` counts as alive while its generation matches the table's, so a stale `Ref` is noticed
 * without touching the dead target.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// Slot 0 is never handed out and never has generation 0, so a default `Life` is dead without a special case.
constexpr uint32_t kNobody[] = {1};

struct LifeTable {
    std::vector<uint32_t> generations{kNobody[0]};
    std::vector<uint32_t> freeSlots;
};

LifeTable& Table() {
    static LifeTable table;
    return table;
}

}  // namespace

constinit const uint32_t* Life::generations = kNobody;

Entity::Entity() {
    LifeTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(table.generations.size());
        table.generations.push_back(1);
        // Growing the vector may move its storage, and `Life::Alive` reads through this pointer.
        Life::generations = table.generations.data();
    }
    life_.slot = table.freeSlots.back();
    life_.generation = table.generations[life_.slot];
    table.freeSlots.pop_back();
}

Entity::~Entity() {
    // Every `Life` that holds the old number is dead from here on, even after the slot is reused:
    // generation 1 no longer matches 2.
    ++Table().generations[life_.slot];
    Table().freeSlots.push_back(life_.slot);
}

std::string Entity::Label() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return name;
}

void ThrowEmptyRef() {
    throw std::logic_error("followed an empty Ref");
}
