// House banners against a loopback HTTP server the test starts: what a
// download changes on disk and on screen, and what it must leave alone
// (bad answers, equal versions, dead pictures, our own app, a broken file).
#include "services/offline_ads.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/io/durable_file.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "tests/persistence/store_world.h"

namespace pouty {
namespace {

using testing::Device;
using testing::GameRun;
using testing::TempFolder;

// A PNG header of the given size: enough for a headless run, which checks
// pictures by their header (the window's backend also decodes them).
std::string Png(uint32_t w, uint32_t h) {
  // The eight bytes of the PNG signature; none of them is zero, so a plain literal does.
  std::string b = "\x89PNG\r\n\x1a\n";
  // The length is passed because the bytes include zeros, which would otherwise end the string at
  // once. They are the chunk's length, 13, and its name.
  b += std::string("\0\0\0\x0dIHDR", 8);
  // Width, then height, each with the most significant byte first: 640 is 0x280 and goes out as 00
  // 00 02 80.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
  // The five remaining header fields, then four zero bytes in the checksum's place, which is
  // enough where only the header's size is read.
  b += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  return b;
}

// A shipped banner: its picture travels with the game.
OfflineAds::Banner Shipped() {
  OfflineAds::Banner shipped;
  shipped.id = 100;
  shipped.pcUrl = "https://example.org/shipped";
  const std::string png = Png(64, 10);
  // Made from bytes in memory, so this banner can be shown with no cached file and no download.
  shipped.cashedBanner = Picture::FromBytes(std::vector<uint8_t>(png.begin(), png.end()), "shipped");
  return shipped;
}

// Serves a config and its pictures from a thread of its own, on whatever loopback port is free.
// The fields have no lock, so tests set config and configStatus before Build() and read the
// counters after Settle(), when no download is running.
class BannerServer {
 public:
  BannerServer() {
    server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      ++configRequests;
      // The body is sent with an error status too, so a 404 can carry a perfectly valid config and
      // the client has to go by the status.
      if (configStatus != 200) res.status = configStatus;
      res.set_content(config, "application/json");
    });
    // Every name made of word characters gets a 640x100 picture, except "dead", which is counted
    // and answered with 404.
    server.Get(R"(/pic/(\w+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
      if (req.matches[1] == "dead") {
        ++deadRequests;
        res.status = 404;
        return;
      }
      res.set_content(Png(640, 100), "image/png");
    });
    // Bound before the thread starts, so the port is known to Url() as soon as the constructor
    // returns. The wait below lasts until the server is listening, so the first request finds it
    // ready.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BannerServer() {
    // stop() makes listen_after_bind() return. The join must follow, since destroying a
    // std::thread that is still joinable ends the program.
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  // One config entry as JSON, its picture address pointing back at this server. The default bundle
  // stands for another app; the game's own bundle or an empty one makes an entry that must be
  // skipped.
  std::string Element(int id, const std::string& picture, const std::string& bundle = "org.example.other") const {
    return "{\"id\": " + std::to_string(id) + ", \"pcUrl\": \"https://example.org/" + std::to_string(id) +
           "\", \"pcBundle\": \"" + bundle + "\", \"banner\": \"" + Url("/pic/" + picture + ".png") + "\"}";
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::string config;
  int configStatus = 200;
  int configRequests = 0;
  int deadRequests = 0;
};

// The order of the fields matters: device takes its paths from dir, and run is built on device. On
// the way out run is destroyed first, while the server and the folder still exist.
class OfflineAdsTest : public ::testing::Test {
 protected:
  // The holder stays inactive while the fields are filled and is switched on last, so the
  // component wakes with its container, shipped banners and link in place. With no link given, the
  // banners can come only from disk or from defaults.
  OfflineAds* Build(bool withLink = true, std::vector<OfflineAds::Banner> defaults = {}) {
    GameObject* main = run->engine->scene().Find("Main");
    GameObject* canvas = main->CreateChild("Canvas");
    canvas->AddComponent<RectTransform>()->sizeDelta = {1920, 1080};
    GameObject* holder = main->CreateChild("OfflineAds", false);
    auto* ads = holder->AddComponent<OfflineAds>();
    ads->container = canvas;
    ads->defBanners = std::move(defaults);
    if (withLink) ads->configLink = server.Url("/config");
    holder->SetActive(true);
    return ads;
  }
  // Steps frames (game time runs fast) until the download routine ends.
  void Settle(OfflineAds* ads, double stepSeconds = 1.0 / 60) {
    // Two clocks are at work: each frame moves game time on by stepSeconds, while the wall clock
    // ends the loop after 20 seconds if the routine hangs. The short sleep in the loop leaves the
    // server's thread time to answer.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    run->engine->Step(stepSeconds);
    while (ads->downloading() && std::chrono::steady_clock::now() < until) {
      run->engine->Step(stepSeconds);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_FALSE(ads->downloading()) << "the download routine never ended";
  }
  // Puts a config where an earlier run would have left it, so it has to be called before Build().
  void WriteStored(const std::string& text) { ASSERT_TRUE(WriteFileDurable(device.data / "bannersConfig.json", text)); }
  std::string Config(int version, const std::vector<std::string>& elements) const {
    std::string list;
    for (auto& e : elements) list += (list.empty() ? "" : ",") + e;
    return "{\"version\": " + std::to_string(version) + ", \"banners\": [" + list + "]}";
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(device.data / name); }

  TempFolder dir;
  Device device{dir.path / "a", dir.path / "cloud"};
  BannerServer server;
  std::unique_ptr<GameRun> run = std::make_unique<GameRun>(device, false);
  LogCapture log;
};

TEST_F(OfflineAdsTest, ANewerConfigIsAppliedOnceEveryPictureIsCached) {
  server.config = Config(2, {server.Element(5, "a"), server.Element(6, "b"), server.Element(7, "c", "org.pouty.game"),
                             server.Element(8, "d", "")});
  OfflineAds* ads = Build();
  Settle(ads);
  EXPECT_EQ(ads->currentVersion, 2);
  ASSERT_EQ(ads->currentBanners.size(), 2u) << "our own app and an empty bundle are never advertised";
  EXPECT_TRUE(Exists("banner5.banner"));
  EXPECT_TRUE(Exists("banner6.banner"));
  EXPECT_TRUE(Exists("bannersConfig.json"));
  EXPECT_FALSE(Exists("newBannersConfig.json")) << "moved into place by one rename";
  ads->ShowBanner(120, OfflineAds::AdPosition::Bottom);
  run->engine->Step(1.0 / 60);
  ASSERT_TRUE(ads->currentBanner);
  ASSERT_TRUE(ads->bannerView->sprite);
  EXPECT_TRUE(ads->bannerView->gameObject()->activeSelf());
  auto* rt = ads->bannerView->gameObject()->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rt->sizeDelta.y, 120);
  // sizeDelta.x is measured against the canvas width: 120 * 640 / 100 = 768, and 768 - 1920 =
  // -1152.
  EXPECT_FLOAT_EQ(rt->sizeDelta.x, -(1920 - 768)) << "a 640x100 picture at 120 high is 768 wide";
  log.Clear();
  ads->OnTap();
  EXPECT_TRUE(log.Contains("Open URL: https://example.org/" + std::to_string(ads->currentBanner->id)));

  // The next start reads the stored config and the cached pictures.
  run.reset();
  // The old run is destroyed before this line. Assigning alone would build the new run while the
  // old one still existed on the same device folder.
  run = std::make_unique<GameRun>(device, false);
  // No link this time, so the version and both pictures can only have come from disk.
  OfflineAds* again = Build(false);
  EXPECT_EQ(again->currentVersion, 2);
  EXPECT_EQ(again->currentBanners.size(), 2u);
  EXPECT_TRUE(again->currentBanners[0].banner());
}

TEST_F(OfflineAdsTest, BadOrOlderAnswersLeaveTheConfigInForce) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    // Whether the answer is left on disk as newBannersConfig.json. The first three answers are
    // turned down without leaving a file; the last two are well formed and are kept there, but
    // never replace the stored config because their version is not above 3.
    bool newFileKept;
  };
  const std::string stored = Config(3, {server.Element(1, "a")});
  const Case cases[] = {
      {"not found", 404, stored, false},
      {"garbage", 200, "{{{", false},
      {"oversize", 200, std::string(70 * 1024, ' '), false},
      {"same version", 200, Config(3, {server.Element(2, "b")}), true},
      {"older version", 200, Config(1, {server.Element(2, "b")}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "same version" leaves this file behind, so without the removal the next case could pass on a
    // file it did not write.
    std::filesystem::remove(device.data / "newBannersConfig.json");
    WriteStored(stored);
    server.configStatus = c.status;
    server.config = c.body;
    run.reset();
    run = std::make_unique<GameRun>(device, false);
    OfflineAds* ads = Build();
    Settle(ads);
    EXPECT_EQ(ads->currentVersion, 3);
    ASSERT_EQ(ads->currentBanners.size(), 1u);
    EXPECT_EQ(ads->currentBanners[0].id, 1);
    // The version is compared before any pictures are fetched: the last two configs name banner 2,
    // yet nothing is cached for it.
    EXPECT_FALSE(Exists("banner2.banner"));
    EXPECT_EQ(Exists("newBannersConfig.json"), c.newFileKept);
    EXPECT_EQ(*ReadWholeFile(device.data / "bannersConfig.json"), stored);
  }
}

TEST_F(OfflineAdsTest, ADeadPictureIsRetriedLessOftenThenDropped) {
  server.config = Config(4, {server.Element(1, "a"), server.Element(2, "dead")});
  OfflineAds* ads = Build();
  // Ten-second frames: the retries double from 2 s to 5 minutes, and the
  // banner is given up after 30 minutes of game time.
  Settle(ads, 10);
  EXPECT_EQ(ads->currentVersion, 4) << "the rest of the config is applied";
  ASSERT_EQ(ads->currentBanners.size(), 1u);
  EXPECT_EQ(ads->currentBanners[0].id, 1);
  EXPECT_FALSE(Exists("banner2.banner"));
  // 2+4+8+...+256 = 510 s, then every 300 s until 1800 s: about 13 tries.
  EXPECT_GE(server.deadRequests, 10);
  // The range is loose because waits end on whole ten-second frames: a wait of 2 or 4 seconds
  // takes a full frame, which moves the later tries along.
  EXPECT_LE(server.deadRequests, 16);
  EXPECT_TRUE(log.Contains("Banner 2 dropped"));
}

TEST_F(OfflineAdsTest, ABrokenStoredConfigIsKeptAsideAndTheShippedBannersServe) {
  // Valid JSON with a string where the version number belongs, so it gets through the parser and
  // fails as a config.
  WriteStored("{\"version\": \"x\"}");
  OfflineAds* ads = Build(false, {Shipped()});
  EXPECT_FALSE(Exists("bannersConfig.json"));
  bool keptAside = false;
  // The name goes on after ".broken-", so only its start is compared; rfind with position 0
  // matches nowhere else.
  for (auto& e : std::filesystem::directory_iterator(device.data))
    keptAside |= e.path().filename().string().rfind("bannersConfig.json.broken-", 0) == 0;
  EXPECT_TRUE(keptAside);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The stored banner config is not used"));
  ASSERT_EQ(ads->currentBanners.size(), 1u);
  log.Clear();
  ads->OnTap();
  EXPECT_FALSE(log.Contains("Open URL")) << "a tap before the first pick does nothing";
  ads->ShowBanner(100, OfflineAds::AdPosition::Bottom);
  // A frame is stepped between ShowBanner and the tap, so that a banner has been picked and the
  // tap has an address to open.
  run->engine->Step(1.0 / 60);
  ads->OnTap();
  EXPECT_TRUE(log.Contains("Open URL: https://example.org/shipped"));
  ads->HideBanner();
  EXPECT_FALSE(ads->bannerView->gameObject()->activeSelf());
}

TEST_F(OfflineAdsTest, ABannerWithoutAPictureIsNotShown) {
  WriteStored(Config(1, {server.Element(9, "a")}));  // its picture was never cached
  OfflineAds* ads = Build(false);
  ads->ShowBanner(100, OfflineAds::AdPosition::Bottom);
  run->engine->Step(1.0 / 60);
  // A banner is picked all the same; it is the lack of a picture that keeps the view hidden and
  // makes the tap do nothing.
  ASSERT_TRUE(ads->currentBanner);
  EXPECT_FALSE(ads->bannerView->gameObject()->activeSelf());
  log.Clear();
  ads->OnTap();
  EXPECT_FALSE(log.Contains("Open URL"));
}

// The banner's canvas lies above every pop-up's dim: it must step aside
// while a window is open, and come back when the last one closes.
TEST_F(OfflineAdsTest, TheBannerStepsAsideWhileAModalWindowIsOpen) {
  OfflineAds* ads = Build(false, {Shipped()});
  ads->ShowBanner(100, OfflineAds::AdPosition::Bottom);
  run->engine->Step(1.0 / 60);
  GameObject* bannerObject = ads->bannerView->gameObject();
  ASSERT_TRUE(bannerObject->activeSelf());
  GameObject* main = run->engine->scene().Find("Main");
  GameObject* first = main->CreateChild("First", false);
  first->AddComponent<ModalWindow>();
  GameObject* second = main->CreateChild("Second", false);
  second->AddComponent<ModalWindow>();
  first->SetActive(true);
  run->engine->Step(1.0 / 60);
  EXPECT_FALSE(bannerObject->activeSelf());
  ads->ShowBanner(100, OfflineAds::AdPosition::Bottom);  // a window asking for it back does not win
  // The second window opens before the first closes, so the number of open windows goes 1, 2, 1
  // and never touches 0, which would let the banner back.
  second->SetActive(true);
  first->SetActive(false);
  run->engine->Step(1.0 / 60);
  EXPECT_FALSE(bannerObject->activeSelf()) << "one window is still open";
  second->SetActive(false);
  run->engine->Step(1.0 / 60);
  EXPECT_TRUE(bannerObject->activeSelf());
  ads->HideBanner();
  // This window opens and closes between two frames. Neither the closing nor the next frame may
  // undo HideBanner().
  first->SetActive(true);
  first->SetActive(false);
  run->engine->Step(1.0 / 60);
  EXPECT_FALSE(bannerObject->activeSelf()) << "a hidden banner stays hidden after a window closes";
}

}  // namespace
}  // namespace pouty
