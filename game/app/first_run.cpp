#include "app/first_run.h"

#include <cstdio>

#include "engine/key_value_store.h"

namespace {

void storeBool(engine::KeyValueStore* store, const char* key, bool value) {
    store->setBoolForKey(key, value);
    store->flush();
}

}  // namespace

void Write_First_Run_Defaults() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    if (store->getBoolForKey("First_Time")) return;

    storeBool(store, "SoundOn", true);
    storeBool(store, "MusicOn", true);
    for (int category = 1; category <= 7; ++category) {
        for (int item = 1; item <= 10; ++item) {
            char key[32];
            std::snprintf(key, sizeof key, "Dress_Item_Lock_%d_%d", category, item);
            storeBool(store, key, item == 2 || item % 2 == 1);
        }
    }
    // The marker goes last: a first run cut short before this point is simply done again, whole,
    // on the next launch.
    storeBool(store, "First_Time", true);
}
