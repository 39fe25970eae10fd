/*
 * Checks the settings file and the values the game derives from it and from its content:
 * constants, user id, device id and boot texts. Most tests write a file or a setting first, then
 * call Init or SetContent, and compare the getters or the saved file with the expected values. The
 * constants and the session are shared state, so a test that switches a flag such as IS_RELEASE
 * changes what later calls return.
 */
#include "base/settings.h"
#include "base/text.h"
#include "core/config/android_setting.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/external_lib.h"
#include "core/config/login_model.h"
#include "core/config/url_replace_model.h"
#include "core/config/util_device.h"
#include "core/config/util_user_data.h"
#include "game_support/game_test.h"
#include "net/tables/bin_database.h"

namespace kavo {
namespace {

struct Config : test::GameTest {
    // Reads the file anew each time, so a check sees what was saved and not what ConfigUtil holds
    // in memory.
    JSONObject Stored() const { return JSONObject(files::Read(m_data / "config.json")); }
};

TEST_F(Config, AFirstStartWritesTheEighteenKeysInOrder) {
    // Set before Init, which turns the device's language into the stored LanguageId, 12 for
    // Korean.
    settings::Set("device.language", "Korean");
    ConfigUtil::Init();
    EXPECT_EQ(
        Join(Stored().keys(), " "),
        "SoundOn MusicOn LanguageId URL_TYPE VERSION Account IsAccountReplaced USE_QUICK_LOGIN QUICK_LOGIN_KEY "
        "LastUid MetaVersion MetaVersionDict PlayerLoginInfo IsSaveAccount AccountUsername AccUid PU PrivacyNotify");
    EXPECT_EQ(Stored()["LanguageId"].AsInt(), 12);
    EXPECT_EQ(Stored()["MetaVersionDict"]["art"].AsString(), "1.0");
    EXPECT_EQ(ConfigUtil::GetIntField(ConfigType::SoundOn), 0);
}

TEST_F(Config, RepairsADamagedFileAndKeepsUnknownKeys) {
    ConfigUtil::Init();
    const std::string whole = files::Read(m_data / "config.json");
    const std::string truncated = whole.substr(0, whole.size() / 2);
    // Four kinds of damage: valid JSON that is not an object, bytes that are no JSON, an empty
    // file and one cut off halfway. Each is replaced by the 18 default keys.
    for (const std::string& damaged : {std::string("[]"), std::string("\x01garbage"), std::string(), truncated}) {
        // The count below is per case, so the line logged for the previous one has to go.
        m_log.Clear();
        m_data.Write("config.json", damaged);
        ConfigUtil::Init();
        EXPECT_EQ(Stored().keys_count(), 18);
        EXPECT_EQ(files::Read(m_data / "config.json.damaged"), damaged) << "the damaged copy is kept beside";
        EXPECT_EQ(m_log.Count("config.json is damaged"), 1);
    }

    // A readable file is mended key by key instead: the unknown "mine" and the stored SoundOn
    // stay, while the 7 in place of a dictionary gives way to the default.
    m_data.Write("config.json", R"({"mine":[1],"SoundOn":false,"MetaVersionDict":7})");
    ConfigUtil::Init();
    ConfigUtil::ModifyField("again", ConfigUtil::GetField(ConfigType::Account));
    EXPECT_EQ(ConfigUtil::GetMetaVersion(), "1.0");
    ConfigUtil::Init();
    // The 18 known keys plus "mine" and "again", read back from the file by the second Init.
    EXPECT_EQ(Stored().keys_count(), 20);
    EXPECT_EQ(Stored()["mine"].ToString(), "[1]");
    EXPECT_FALSE(ConfigUtil::GetBoolField(ConfigType::SoundOn));
}

TEST_F(Config, AFailedSaveIsLoggedOnceAndItsValueKeptForTheNextSave) {
    ConfigUtil::Init();
    // A folder in the file's place: the new file cannot take its name.
    std::filesystem::remove(m_data / "config.json");
    m_data.Write("config.json/blocking", "");
    // Both saves fail, but only the first is logged.
    ConfigUtil::ModifyField("first", JSONObject(1));
    ConfigUtil::ModifyField("second", JSONObject(2));
    EXPECT_EQ(m_log.Count("the settings could not be saved to " + (m_data / "config.json").string() + " ("), 1);

    std::filesystem::remove_all(m_data / "config.json");
    // A save writes the whole set and not just the changed key, so the two values that failed
    // before reach the file with this one.
    ConfigUtil::ModifyField("third", JSONObject(3));
    EXPECT_EQ(Stored()["first"].AsInt(), 1);
    EXPECT_EQ(Stored()["second"].AsInt(), 2);
    EXPECT_EQ(Stored()["third"].AsInt(), 3);
}

TEST_F(Config, EachEnvironmentHasItsOwnMetaVersionAndAppId) {
    ConfigUtil::Init();
    // Goes under the current environment, "dev" here, so after the switch to test the default
    // "1.0" shows.
    ConfigUtil::SetMetaVersion("2.50");
    UrlReplaceModel::BACKSTAGE_SELECT = BACKSTAGE_SELECT_TYPE::test;
    EXPECT_EQ(ConfigUtil::GetMetaVersion(), "1.0");
    EXPECT_EQ(Stored()["MetaVersionDict"]["dev"].AsString(), "2.50");

    Const::State().IS_RELEASE = false;
    // Walks the members of the enum itself, so a new environment is covered without a change here.
    for (const EnumMember& environment : EnumMembers<BACKSTAGE_SELECT_TYPE>()) {
        UrlReplaceModel::BACKSTAGE_SELECT = static_cast<BACKSTAGE_SELECT_TYPE>(environment.m_value);
        Const::SetAppID();
        EXPECT_NE(Const::State().APP_ID, settings::Text("app.id.release")) << environment.m_name;
    }
}

TEST_F(Config, TheEncipheredSelectorChoosesTheBuild) {
    settings::Set("app.version", "2.10.7");
    // The selector in plain text is not accepted, and the build stays a release.
    m_content.Write("streaming/config/game_config.txt", "debug");
    Const::SetContent();
    EXPECT_TRUE(Const::State().IS_RELEASE);
    // Only the first two parts count, read as one decimal number: "2.10.7" becomes 2.10, which
    // equals 2.1.
    EXPECT_EQ(Const::State().CLIENT_VERSION, 2.1f);

    // The same word enciphered is accepted, and the line break after it does no harm.
    m_content.Write("streaming/config/game_config.txt", ExternalLib::EncryptString("debug") + "\n");
    Const::SetContent();
    EXPECT_FALSE(Const::State().IS_RELEASE);

    AddResource("Config/game_config.json", R"({"common":{}})");
    EXPECT_THROW(Const::SetContent(), ContentError);
}

TEST_F(Config, TheBuildTimeIsReadOnce) {
    AddResource("Config/build_config.txt", "1600000000\r\nmore");
    // Only the first line is read, and 28800 seconds, eight hours, are added: 1600000000 + 28800 =
    // 1600028800.
    EXPECT_EQ(Const::BUILD_VERSION_TIME(), 1600028800);
    AddResource("Config/build_config.txt", "1");
    // The resource now says 1, but the value from the first read holds.
    EXPECT_EQ(Const::BUILD_VERSION_TIME(), 1600028800);
}

TEST_F(Config, TheQuickLoginKeyReplacesAKnownUserUntilTheLoginIsOver) {
    m_data.Write("config.json", R"({"LastUid":12345,"USE_QUICK_LOGIN":true,"QUICK_LOGIN_KEY":77})");
    ConfigUtil::Init();
    Const::State().IS_RELEASE = false;
    // No user is set yet, so the stored LastUid answers and the quick login key stays out of it.
    EXPECT_EQ(UtilUserData::GetUserId(), 12345);
    UtilUserData::SetUserId(5);
    // With a user set, the key 77 takes the place of 5. It does so only outside a release and
    // before the login is over; the checks below lift one condition at a time.
    EXPECT_EQ(UtilUserData::GetUserId(), 77);
    BinDatabase::State().s_login_over = true;
    EXPECT_EQ(UtilUserData::GetUserId(), 5);
    BinDatabase::State().s_login_over = false;
    Const::State().IS_RELEASE = true;
    EXPECT_EQ(UtilUserData::GetUserId(), 5);
}

TEST_F(Config, TheStoredAdvertisingIdHolds) {
    ConfigUtil::Init();
    // The id is stored enciphered, so the test has to encipher it as well. Once it can be read,
    // the id "second" from the SDK is not used.
    ConfigUtil::ModifyField(ConfigType::PU, JSONObject::StringJson(ExternalLib::EncryptString("first")));
    settings::Set("sdk.advertising_id", "second");
    EXPECT_EQ(Util::GetDeviceId(), "first");
}

TEST_F(Config, ADamagedAdvertisingIdIsAskedForAgain) {
    m_data.Write("config.json", R"({"PU":"damaged"})");
    ConfigUtil::Init();
    settings::Set("device.unique_id", "123");
    // The stored id cannot be deciphered, so the SDK is asked. An exception's name in place of an
    // id gives an empty result, which is not kept: the next call asks again.
    settings::Set("sdk.advertising_id", "java.io.IOException");
    EXPECT_EQ(AndroidSetting::GetIdfa(), "");
    // An id of zeros falls back to the device's unique id, which is then stored enciphered.
    settings::Set("sdk.advertising_id", "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(AndroidSetting::GetIdfa(), "123");
    EXPECT_EQ(ExternalLib::DecryptString(Stored()["PU"].AsString()), "123");
}

TEST_F(Config, ScriptsShareTheConstantsAndTheSession) {
    // A second SetContent keeps the values the script assigned, and APP_STORE_ID mirrors APP_ID
    // but refuses assignment. UtilUserData.Init clears ExtraInfo and sets the server from 4 back
    // to -1, but leaves the current scene and LoginTime.
    RunLua(R"(
        Const.SetContent()
        assert(Const.GAME_START and Const.APP_STORE_ID == Const.APP_ID and Const.IAP_PURCHASE_RECORD_FILE == "iap_record.txt")
        assert(not pcall(function() Const.APP_STORE_ID = "1" end))
        Const.WITH_ENCRYPT = false
        Const.s_init_host = "kept"
        Const.SetContent()

        UtilUserData.LoginTime = "9007199254740993"
        UtilUserData.ExtraInfo = "x"
        UtilUserData.SetCurScene(3)
        UtilUserData.SwitchServer(4)
        UtilUserData.Init()
        assert(UtilUserData.ExtraInfo == nil and UtilUserData.GetServerId() == -1 and UtilUserData.GetCurScene() == 3)
    )");
    EXPECT_FALSE(Const::WITH_ENCRYPT);
    EXPECT_EQ(Const::State().s_init_host, "kept");
    // This is 2^53 + 1, which a double cannot hold, so the script passes it as a string to keep
    // the last digit.
    EXPECT_EQ(UtilUserData::State().LoginTime, 9007199254740993);
}

TEST_F(Config, BootTextsFollowTheConfiguredLanguage) {
    AddResource("Config/doc_loading_err.json", R"({"data":[{"7":{"info":"seven"}},{"7":{"info":"sieben"}}]})");
    ConfigUtil::Init();
    // The language is an index into "data" and the id a key in that entry. An id that is not there
    // (8) and a language past the end of the list (2) both give the built-in text.
    const std::tuple<int32_t, int32_t, const char*> cases[] = {{0, 7, "seven"},
                                                               {1, 7, "sieben"},
                                                               {1, 8, "Network Error!\nPlease try later"},
                                                               {2, 7, "Network Error!\nPlease try later"}};
    for (const auto& [language, id, text] : cases) {
        ConfigUtil::ModifyField(ConfigType::LanguageId, JSONObject(language));
        EXPECT_EQ(LoginModel::GetAccountErrLabel(id), text);
    }
}

TEST_F(Config, ScriptsReadTheSamplesSettingsAndNoOthers) {
    settings::Set("sample.auto_fight", "true");
    // The script names a setting without its section: "auto_fight" reads "sample.auto_fight". A
    // key from another section and an unknown name both raise an error, which pcall turns into
    // false.
    RunLua(R"lua(
        assert(SampleSettings.Flag("auto_fight") == true)
        assert(not pcall(SampleSettings.Text, "cipher.coder_key"), "another section's key stays out of reach")
        assert(not pcall(SampleSettings.Flag, "no_such_setting"))
    )lua");
}

}  // namespace
}  // namespace kavo
