/*
 * Exercises how a local social service turns a data folder, a cloud folder and an account name
 * into a player identity. Each test builds devices over its own temporary folder, signs them in
 * and compares the resulting ids and names. What two devices share decides the outcome: the same
 * cloud folder and account give one id, while another account or another cloud folder gives a
 * different one. Where a test drives the service directly, poll() comes after the requests and
 * before their results are checked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/SocialNames.h"
#include "tests/persistence/SocialTestDevice.h"
#include "tests/platform/TempFolder.h"

using social_test::SocialTestDevice;

namespace {

TEST(LocalSocialIdentity, SignInGivesTheSameIdToEveryInstanceOnOneDataFolder) {
    TempFolder tmp;
    std::string first;
    {
        // This device is gone at the end of the block, so the next one has only the two folders to
        // find the id in.
        SocialTestDevice device(tmp / "data", tmp / "cloud");
        EXPECT_FALSE(device.service->authenticated());
        ASSERT_TRUE(device.signIn().first);
        first = device.service->userId();
        EXPECT_TRUE(engine::SocialNames::isValidUserId(first)) << first;
        EXPECT_EQ(device.service->displayName(), "ada");
    }
    SocialTestDevice again(tmp / "data", tmp / "cloud");
    ASSERT_TRUE(again.signIn().first);
    EXPECT_EQ(again.service->userId(), first);
}

TEST(LocalSocialIdentity, DevicesSharingACloudFolderAreOnePlayerPerAccount) {
    TempFolder tmp;
    // The tablet differs from the phone only in its data folder, friendPhone also in its account,
    // and elsewhere also in its cloud folder.
    SocialTestDevice phone(tmp / "phone", tmp / "cloud");
    SocialTestDevice tablet(tmp / "tablet", tmp / "cloud");
    SocialTestDevice friendPhone(tmp / "friend", tmp / "cloud", "grace");
    SocialTestDevice elsewhere(tmp / "other", tmp / "other-cloud");
    for (SocialTestDevice* d : {&phone, &tablet, &friendPhone, &elsewhere})
        ASSERT_TRUE(d->signIn().first);
    EXPECT_EQ(phone.service->userId(), tablet.service->userId());
    EXPECT_NE(phone.service->userId(), friendPhone.service->userId());
    EXPECT_NE(phone.service->userId(), elsewhere.service->userId());
}

TEST(LocalSocialIdentity, SignOutForgetsTheSessionButKeepsTheProfile) {
    TempFolder tmp;
    SocialTestDevice device(tmp / "data", tmp / "cloud");
    ASSERT_TRUE(device.signIn().first);
    const std::string id = device.service->userId();
    device.service->signOut();
    EXPECT_FALSE(device.service->authenticated());
    EXPECT_EQ(device.service->userId(), "");
    EXPECT_EQ(device.report("board", 5), engine::SocialStatus::NotAuthenticated);
    ASSERT_TRUE(device.signIn().first);
    EXPECT_EQ(device.service->userId(), id);
}

TEST(LocalSocialIdentity, AConfiguredDisplayNameRenamesTheAccount) {
    TempFolder tmp;
    SocialTestDevice first(tmp / "a", tmp / "cloud");
    ASSERT_TRUE(first.signIn().first);
    // Same folders and account as `first`, so this is the same player with a display name added.
    engine::LocalSocialService::Options o;
    o.dataDir = tmp / "a";
    o.cloudDir = tmp / "cloud";
    o.accountName = "ada";
    o.displayName = "Ada L.";
    engine::LocalSocialService renamed(o);
    renamed.authenticate({});
    renamed.poll();
    EXPECT_EQ(renamed.displayName(), "Ada L.");
    // This data folder is new, so the new name can only arrive through the cloud folder.
    SocialTestDevice other(tmp / "b", tmp / "cloud");
    ASSERT_TRUE(other.signIn().first);
    EXPECT_EQ(other.service->displayName(), "Ada L.");
    EXPECT_EQ(other.service->userId(), first.service->userId());
}

TEST(LocalSocialIdentity, TheKeptIdentitySignsInWhileTheCloudFolderIsUnreachable) {
    TempFolder tmp;
    SocialTestDevice device(tmp / "data", tmp / "cloud");
    ASSERT_TRUE(device.signIn().first);
    const std::string id = device.service->userId();
    device.service->signOut();
    std::filesystem::remove_all(tmp / "cloud");
    // A plain file at the path keeps the folder from simply being created again.
    std::ofstream(tmp / "cloud") << "a file where the folder was";
    ASSERT_TRUE(device.signIn().first);
    EXPECT_EQ(device.service->userId(), id);

    // With no identity kept in its data folder, a new device depends on the cloud and has to fail.
    SocialTestDevice fresh(tmp / "fresh", tmp / "cloud");
    auto [ok, error] = fresh.signIn();
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("cloud folder"), std::string::npos) << error;
}

TEST(LocalSocialIdentity, AnUnsupportedServiceRefusesEverything) {
    TempFolder tmp;
    engine::LocalSocialService::Options o;
    o.dataDir = tmp.path();
    o.supported = false;
    engine::LocalSocialService service(o);
    EXPECT_FALSE(service.supported());
    // Both results start at the opposite of what is expected, so a callback that never runs fails
    // the test.
    bool signedIn = true;
    engine::SocialStatus status = engine::SocialStatus::Success;
    service.authenticate([&](bool ok, const std::string&) { signedIn = ok; });
    service.reportScore("board", 1, [&](engine::SocialStatus s) { status = s; });
    service.poll();
    EXPECT_FALSE(signedIn);
    EXPECT_EQ(status, engine::SocialStatus::NotSupported);
    EXPECT_FALSE(std::filesystem::exists(tmp / "social.sqlite"));
}

}  // namespace
