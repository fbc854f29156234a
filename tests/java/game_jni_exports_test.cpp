// The game's native library, loaded as a Java host loads it: the VM finds the rewarded-ad callbacks
// by their JNI names, so they must be exported exactly so.
#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

TEST(GameJniLibraryTest, ExportsTheRewardCallbacksUnderTheirJniNames) {
    void* library = dlopen(PUPPY_GAME_JNI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : {"Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardADLoaded",
                             "Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardAdFailedToLoad",
                             "Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward"}) {
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    }
#if PUPPY_HAVE_JDK
    EXPECT_NE(dlsym(library, "JNI_OnLoad"), nullptr);
#endif
    // With no game running in this process a callback has no one to tell, and does nothing.
    using Callback = void (*)(void*, void*);
    auto earned = reinterpret_cast<Callback>(
        dlsym(library, "Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward"));
    ASSERT_NE(earned, nullptr);
    earned(nullptr, nullptr);
    dlclose(library);
}

}  // namespace
