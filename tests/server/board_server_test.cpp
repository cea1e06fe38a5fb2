// The local server in-process: every refusal, the click path with and without a message
// box, and clients that misbehave.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "overlay/board_json.h"
#include "overlay/remote_clicks.h"
#include "services/control_model.h"
#include "shell/catalogue.h"
#include "shell/control_ids.h"
#include "tests/server/server_fixture.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

std::string PercentEncoded(std::string_view name) {
  std::string encoded;
  char hex[4];
  for (const char c : name) {
    std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
    encoded += hex;
  }
  return encoded;
}

std::string Score(const std::string& board_json) {
  const std::size_t at = board_json.find("\"score\":\"");
  return at == std::string::npos ? ""
                                 : board_json.substr(at + 9, board_json.find('"', at + 9) - at - 9);
}

TEST_F(ServerTest, WritesItsAddressAndAFreshTokenForTheOwnerAlone) {
  EXPECT_EQ(url_, "http://127.0.0.1:" + std::to_string(port_) + "/");
  ASSERT_EQ(token_.size(), 32u);
  EXPECT_EQ(token_.find_first_not_of("0123456789abcdef"), std::string::npos);
  struct stat status {};
  ASSERT_EQ(stat((dir_ / "remote-control.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // A second start replaces the file whole with a new token.
  const std::string first = token_;
  outside_.reset();
  Serve("0");
  EXPECT_NE(token_, first);
  ASSERT_EQ(stat((dir_ / "remote-control.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(ServerTest, RefusesWhatItMust) {
  // A control a click acts on but the host cannot click now (disabled or hidden).
  std::string not_now;
  for (const ControlSpec& entry : MainCatalogue()) {
    const ClickTarget target = FindClickTarget(entry.control.name);
    const Control* c = app_->model().Find(entry.control.id);
    if (target.acts && c != nullptr && !app_->model().TakesInput(*c)) {
      not_now = PercentEncoded(entry.control.name);
      break;
    }
  }
  ASSERT_FALSE(not_now.empty()) << "no control is disabled or hidden at start";
  const std::string host = "Host: " + Host() + "\r\n";
  const std::string auth = "Authorization: Bearer " + token_ + "\r\n";
  const std::string port = std::to_string(port_);
  struct Case {
    std::string what;
    std::string request;
    int status;  // kAnyRefusal: the library's own 4xx
  };
  constexpr int kAnyRefusal = 4;
  const std::vector<Case> cases = {
      {"the page", "GET / HTTP/1.1\r\n" + host + "\r\n", 200},
      {"the page with query", "GET /?parts=scores HTTP/1.1\r\n" + host + "\r\n", 200},
      {"board by localhost", "GET /board.json HTTP/1.1\r\nHost: localhost:" + port + "\r\n\r\n",
       200},
      {"a rebound name", "GET /board.json HTTP/1.1\r\nHost: evil.example:" + port + "\r\n\r\n",
       403},
      {"no port", "GET /board.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 403},
      {"another port",
       "GET /board.json HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_ + 1) + "\r\n\r\n",
       403},
      {"no Host", "GET /board.json HTTP/1.0\r\n\r\n", 403},
      {"a click by a rebound name",
       "POST /click/" + kGift188 + " HTTP/1.1\r\nHost: evil.example:" + port + "\r\n" + auth +
           "\r\n",
       403},
      {"post to the board", "POST /board.json HTTP/1.1\r\n" + host + "\r\n", 405},
      {"delete the page", "DELETE / HTTP/1.1\r\n" + host + "\r\n", 405},
      {"a preflight", "OPTIONS /click/" + kGift188 + " HTTP/1.1\r\n" + host + "\r\n", 405},
      {"get a click", "GET /click/" + kGift188 + " HTTP/1.1\r\n" + host + "\r\n", 405},
      {"another page", "GET /secret HTTP/1.1\r\n" + host + "\r\n", 404},
      {"no token", "POST /click/" + kGift188 + " HTTP/1.1\r\n" + host + "\r\n", 401},
      {"a wrong token",
       "POST /click/" + kGift188 + " HTTP/1.1\r\n" + host +
           "Authorization: Bearer 0123456789abcdef0123456789abcdef\r\n\r\n",
       401},
      {"the token and more",
       "POST /click/" + kGift188 + " HTTP/1.1\r\n" + host + "Authorization: Bearer " + token_ +
           "0\r\n\r\n",
       401},
      {"the token cut short",
       "POST /click/" + kGift188 + " HTTP/1.1\r\n" + host + "Authorization: Bearer " +
           token_.substr(0, 31) + "\r\n\r\n",
       401},
      {"the token as Basic",
       "POST /click/" + kGift188 + " HTTP/1.1\r\n" + host + "Authorization: Basic " + token_ +
           "\r\n\r\n",
       401},
      {"no such control", "POST /click/%E6%8C%89%E9%92%AE999 HTTP/1.1\r\n" + host + auth + "\r\n",
       404},
      {"an edit box",
       "POST /click/" + PercentEncoded(编辑框9.name) + " HTTP/1.1\r\n" + host + auth + "\r\n", 409},
      {"a label",
       "POST /click/" + PercentEncoded(透明标签1.name) + " HTTP/1.1\r\n" + host + auth + "\r\n",
       409},
      {"a group frame",
       "POST /click/" + PercentEncoded(分组框1.name) + " HTTP/1.1\r\n" + host + auth + "\r\n", 409},
      {"not clickable now", "POST /click/" + not_now + " HTTP/1.1\r\n" + host + auth + "\r\n", 409},
      {"a body too large",
       "POST /click/" + kGift188 + " HTTP/1.1\r\n" + host + auth + "Content-Length: 5000\r\n\r\n" +
           std::string(5000, 'x'),
       413},
      {"a chunked body too large",
       "POST /click/" + kGift188 + " HTTP/1.1\r\n" + host + auth +
           "Transfer-Encoding: chunked\r\n\r\n1000\r\n" + std::string(4096, 'x') + "\r\n0\r\n\r\n",
       413},
      {"oversized headers",
       "GET /board.json HTTP/1.1\r\n" + host + "X-Filler: " + std::string(20000, 'x') + "\r\n\r\n",
       kAnyRefusal},
      {"a malformed request line", "GARBAGE\r\n\r\n", 400},
  };
  const std::string before = BodyOf(Get("/board.json"));
  AsClients([&] {
    for (const Case& c : cases) {
      const std::string answer = Exchange(port_, c.request);
      if (c.status == kAnyRefusal)
        EXPECT_EQ(StatusOf(answer) / 100, kAnyRefusal) << c.what << "\n" << answer.substr(0, 300);
      else
        EXPECT_EQ(StatusOf(answer), c.status) << c.what << "\n" << answer.substr(0, 300);
      EXPECT_EQ(answer.find("Access-Control-Allow-Origin"), std::string::npos) << c.what;
    }
  });
  // None of them clicked anything.
  EXPECT_EQ(BodyOf(Get("/board.json")), before);
}

TEST_F(ServerTest, AClickRunsOnceOnTheBoardAndIsAnsweredAfterIt) {
  ReadyToCredit();
  const uint64_t version = outside_->board()->Latest()->version;
  int status = 0;
  AsClients([&] { status = Click(kGift188); });
  EXPECT_EQ(status, 204);
  // Answered after it ran: the board already shows it, published exactly once.
  EXPECT_EQ(outside_->board()->Latest()->version, version + 1);
  const std::string board = BodyOf(Get("/board.json"));
  EXPECT_EQ(Score(board), "376") << board;
  EXPECT_EQ(board, BoardJson(outside_->board()->Latest()->values));
}

TEST_F(ServerTest, ClicksFromManyClientsAtOnceEachRunExactlyOnce) {
  // 按钮50: the lollipop team lost a round; each click adds one to its losses.
  const uint64_t version = outside_->board()->Latest()->version;
  constexpr int kClients = 4, kClicksEach = 10;
  std::atomic<int> answered_204{0};
  AsClients([&] {
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&] {
        for (int i = 0; i < kClicksEach; ++i) {
          const std::string answer = Exchange(port_, ClickRequest("%E6%8C%89%E9%92%AE50"));
          if (StatusOf(answer) == 204)
            ++answered_204;
          else
            ADD_FAILURE() << answer;
        }
      });
    }
    for (std::thread& client : clients) client.join();
  });
  EXPECT_EQ(answered_204.load(), kClients * kClicksEach);
  const std::string board = BodyOf(Get("/board.json"));
  EXPECT_NE(board.find("\"losses\":\"40\""), std::string::npos) << board;
  EXPECT_EQ(outside_->board()->Latest()->version, version + kClients * kClicksEach);
}

TEST_F(ServerTest, AClickThatOpensAMessageBoxIsAnsweredWhileTheBoxWaits) {
  // The records folder is full: saving opens a message box that waits for the host.
  std::ofstream(dir_ / "游戏数据保存50.txt") << "x";
  ReadyToCredit();
  // The click is answered as the box opens, a moment before the box counts itself open:
  // wait for the count the host would see, and report the last one seen.
  const auto boxes_become = [&](int count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (front_end_->boxes_open.load() != count && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return front_end_->boxes_open.load();
  };
  AsClients([&] {
    EXPECT_EQ(Click(PercentEncoded(超级按钮1.name)), 204);
    ASSERT_EQ(boxes_become(1), 1) << "the box never opened";
    // While the box is open no other click is taken.
    EXPECT_EQ(Click(kGift188), 409);
    EXPECT_EQ(Score(BodyOf(Get("/board.json"))), "0");
    front_end_->answer_box = true;
    // The box's loop may take one more queued click before it sees the answer; a host's
    // next click comes after the box is gone.
    ASSERT_EQ(boxes_become(0), 0) << "the answered box never closed";
    EXPECT_EQ(Click(kGift188), 204);
  });
  EXPECT_EQ(front_end_->boxes_open.load(), 0);
  EXPECT_EQ(front_end_->message_boxes, 1);
  EXPECT_EQ(Score(BodyOf(Get("/board.json"))), "376");
}

TEST_F(ServerTest, AClickTheBoardNeverTakesIsNotMadeLater) {
  // Nobody runs the queue: the click answers 503 at its deadline and never runs after.
  ReadyToCredit();
  const std::string answer = Exchange(port_, ClickRequest(kGift188), seconds(60));
  EXPECT_EQ(StatusOf(answer), 503) << answer;
  app_->RunQueued();
  EXPECT_EQ(Score(BodyOf(Get("/board.json"))), "0");
}

TEST_F(ServerTest, EventsSendTheBoardAtOnceAndAfterEachChange) {
  const int fd = ConnectTo(port_);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(SendAll(fd, "GET /events HTTP/1.1\r\nHost: " + Host() + "\r\n\r\n"));
  const auto messages = [](int count) {
    return [count](const std::string& got) {
      int found = 0;
      for (std::size_t at = got.find("\ndata: "); at != std::string::npos;
           at = got.find("\ndata: ", at + 1))
        ++found;
      return found >= count;
    };
  };
  std::string got = ReadUntil(fd, seconds(30), messages(1));
  EXPECT_NE(got.find("Content-Type: text/event-stream"), std::string::npos) << got;
  const std::string first = BoardJson(outside_->board()->Latest()->values);
  EXPECT_NE(got.find("\r\n\r\ndata: " + first.substr(0, first.size() - 1) + "\n\n"),
            std::string::npos)
      << got;
  ASSERT_TRUE(app_->Click(按钮9));
  got +=
      ReadUntil(fd, seconds(30), [&](const std::string& more) { return messages(2)(got + more); });
  const std::string second = BoardJson(outside_->board()->Latest()->values);
  EXPECT_NE(got.find("data: " + second.substr(0, second.size() - 1) + "\n\n"), std::string::npos)
      << got;
  // The window closes: the stream ends.
  outside_.reset();
  const std::string rest = ReadUntil(fd, seconds(30), [](const std::string&) { return false; });
  EXPECT_EQ(rest.find("data:"), std::string::npos);
  close(fd);
}

TEST_F(ServerTest, BadClientsNeitherHoldTheBoardNorLoseAClick) {
  // A client that opens the stream and never reads, while the board changes with large
  // texts: the board keeps publishing and others are served.
  const int stuck = ConnectTo(port_);
  ASSERT_GE(stuck, 0);
  ASSERT_TRUE(SendAll(stuck, "GET /events HTTP/1.1\r\nHost: " + Host() + "\r\n\r\n"));
  // More than the system's socket buffers hold: the stream's writes block, time out and end it.
  for (int i = 0; i < 24; ++i)
    ASSERT_TRUE(app_->Type(编辑框1, std::string(1 << 20, static_cast<char>('a' + i))));
  EXPECT_EQ(StatusOf(Get("/board.json")), 200);

  // The streams are capped: the ninth waits for nothing and answers 503.
  std::vector<int> streams;
  const auto open_stream = [&] {
    const int fd = ConnectTo(port_);
    SendAll(fd, "GET /events HTTP/1.1\r\nHost: " + Host() + "\r\n\r\n");
    return fd;
  };
  // The stuck one holds its place until its writes fail: when its socket buffers are full
  // and the write times out, or when it goes away. How much of the changes it was sent
  // depends on the machine's load, so it may still hold its place now: seven or eight
  // readers fit.
  std::string last;
  while (streams.size() < 8) {
    const int fd = open_stream();
    last = ReadUntil(fd, seconds(10),
                     [](const std::string& got) { return got.find("\n\n") != std::string::npos; });
    if (StatusOf(last) != 200) {
      close(fd);
      break;
    }
    streams.push_back(fd);
  }
  ASSERT_GE(streams.size(), 7u) << last;
  // Gone, with the stream's data unread (a reset), its place frees at the next change;
  // then the readers take every place and the next stream is refused.
  close(stuck);
  ASSERT_TRUE(app_->Type(编辑框1, "gone"));
  const BoardServer& server = *outside_->server();
  const auto until = std::chrono::steady_clock::now() + seconds(60);
  while (server.event_streams_open() != static_cast<int>(streams.size()) &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(milliseconds(50));
  ASSERT_EQ(server.event_streams_open(), static_cast<int>(streams.size()))
      << "the stream of the client that went away never ended";
  while (streams.size() < 8) {
    const int fd = open_stream();
    last = ReadUntil(fd, seconds(10),
                     [](const std::string& got) { return got.find("\n\n") != std::string::npos; });
    ASSERT_EQ(StatusOf(last), 200) << last;
    streams.push_back(fd);
  }
  const std::string ninth = Exchange(port_, "GET /events HTTP/1.1\r\nHost: " + Host() + "\r\n\r\n");
  EXPECT_EQ(StatusOf(ninth), 503) << ninth;

  // Two hundred idle connections that never send a byte: a click still gets through.
  std::vector<int> idle;
  for (int i = 0; i < 200; ++i) {
    const int fd = ConnectTo(port_);
    if (fd >= 0)
      idle.push_back(fd);
  }
  EXPECT_EQ(idle.size(), 200u);
  ReadyToCredit();
  std::string clicked;
  AsClients([&] { clicked = Exchange(port_, ClickRequest(kGift188), seconds(120)); });
  EXPECT_EQ(StatusOf(clicked), 204) << clicked;
  EXPECT_EQ(Score(BodyOf(Get("/board.json"))), "376");
  for (const int fd : idle) close(fd);
  for (const int fd : streams) close(fd);
}

TEST(ServeSwitch, ReadsAPortOrAnAddressAndRefusesAnythingElse) {
  struct Case {
    std::string value;
    bool read;
    std::string host;
    uint16_t port;
  };
  const std::vector<Case> cases = {
      {"0", true, "127.0.0.1", 0},
      {"8080", true, "127.0.0.1", 8080},
      {"65535", true, "127.0.0.1", 65535},
      {"192.168.1.5:80", true, "192.168.1.5", 80},
      {"0.0.0.0:0", true, "0.0.0.0", 0},
      {"65536", false, "", 0},
      {"", false, "", 0},
      {"-1", false, "", 0},
      {"80a", false, "", 0},
      {"localhost:80", false, "", 0},
      {"1.2.3:80", false, "", 0},
      {"1.2.3.256:80", false, "", 0},
      {"1.2.3.4.5:80", false, "", 0},
      {"1.2.3.4:", false, "", 0},
      {"123456", false, "", 0},
  };
  for (const Case& c : cases) {
    const auto address = ReadServeAddress(c.value);
    ASSERT_EQ(address.has_value(), c.read) << c.value;
    if (address) {
      EXPECT_EQ(address->host, c.host) << c.value;
      EXPECT_EQ(address->port, c.port) << c.value;
    }
  }
  ProgramSwitches switches;
  ReadOptionsText("serve 12345\nserve 99999\n", "options", "/tmp", switches);
  ASSERT_EQ(switches.problems.size(), 1u);
  EXPECT_NE(switches.problems[0].find("options:2"), std::string::npos) << switches.problems[0];
  ASSERT_TRUE(switches.serve());
  EXPECT_EQ(switches.serve()->port, 12345);
}

TEST_F(ServerTest, APortTakenIsAProblemAndTheBoardRunsOn) {
  const std::string taken = std::to_string(port_);
  ProgramSwitches switches;
  ReadCommandLineSwitches({"--serve", taken}, switches);
  std::vector<std::string> problems;
  OutsideServices second(switches, *app_, problems);
  EXPECT_EQ(second.server(), nullptr);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(taken), std::string::npos) << problems[0];
}

}  // namespace
