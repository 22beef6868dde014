/*
 * Gives objects integer numbers and finds them again through two maps that mirror each other, one
 * per direction. HandleOf adds to both maps and Forget removes from both. The maps hold plain
 * pointers without a reference, so Forget has to run before an object's memory goes away.
 */
#include "gridplugin/InnerHandles.h"

#include <unordered_map>

namespace grid {

namespace {
struct Table {
    std::unordered_map<int32_t, EObject*> objects;
    std::unordered_map<EObject*, int32_t> numbers;
    // Starts at 1 because HandleOf answers 0 for no object.
    int32_t next = 1;
};
Table& TheTable() {
    static Table table;
    return table;
}
} // namespace

int32_t InnerHandles::HandleOf(EObject* object) {
    if (!object)
        return 0;
    Table& t = TheTable();
    if (const auto it = t.numbers.find(object); it != t.numbers.end())
        return it->second;
    // Numbers only count up and are not handed out again after Forget: if objects 1 and 2 exist
    // and 1 is forgotten, the next object gets 3, and a stale 1 finds nothing.
    const int32_t number = t.next++;
    t.objects[number] = object;
    t.numbers[object] = number;
    object->hasInnerHandle = true;
    return number;
}

EObject* InnerHandles::Lookup(int32_t handle) {
    const Table& t = TheTable();
    const auto it = t.objects.find(handle);
    return it == t.objects.end() ? nullptr : it->second;
}

void InnerHandles::Forget(EObject* object) {
    Table& t = TheTable();
    // An object that never got a number is simply not found, so the call is harmless for it.
    if (const auto it = t.numbers.find(object); it != t.numbers.end()) {
        t.objects.erase(it->second);
        t.numbers.erase(it);
    }
}

} // namespace grid
