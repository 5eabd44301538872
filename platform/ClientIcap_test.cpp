#include "platform/ClientIcap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "platform/FauxScannerIcap_test.h"

namespace platform {
namespace {

using essai::TFauxScannerIcap;

std::string Message(std::string_view AContenu) {
  return MessageIcap("127.0.0.1", "agent", "/a.doc", reinterpret_cast<const uint8_t*>(AContenu.data()),
                     AContenu.size());
}

TEST(ClientIcap, TheMessageCarriesTheHeaderTheEncapsulatedHeadersAndOneChunk) {
  const std::string m = MessageIcap("127.0.0.1:1345", "Quorvel", "/e_t.doc",
                                    reinterpret_cast<const uint8_t*>("abc"), 3);
  const std::string requete = "GET /e_t.doc HTTP/1.1\r\n\r\n";
  const std::string attendu =
      "RESPMOD icap://127.0.0.1:1345/AVSCAN?action=scan ICAP/1.0\r\nHost: 127.0.0.1:1345\r\n"
      "User-Agent: Quorvel\r\nAllow: 204\r\nConnection: close\r\nEncapsulated: req-hdr=0, res-hdr=" +
      std::to_string(requete.size()) + ", res-body=" + std::to_string(requete.size() + 47) + "\r\n\r\n" + requete +
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n";
  EXPECT_EQ(m, attendu);
}

TEST(ClientIcap, TheChunkSizeIsUpperCaseHexadecimalWithoutLeadingZeros) {
  struct Cas {
    size_t Taille;
    const char* Ligne;
  };
  for (const Cas& c : {Cas{255, "\r\n\r\nFF\r\n"}, Cas{16, "\r\n\r\n10\r\n"}, Cas{4096, "\r\n\r\n1000\r\n"}}) {
    const std::string contenu(c.Taille, 'x');
    const std::string m = Message(contenu);
    EXPECT_NE(m.find(std::string("chunked") + c.Ligne + contenu + "\r\n0\r\n\r\n"), std::string::npos) << c.Taille;
  }
}

TEST(ClientIcap, OnlyLoopbackAddressesAreAccepted) {
  EXPECT_TRUE(EstAdresseBouclage({127, 0, 0, 1}));
  EXPECT_TRUE(EstAdresseBouclage({127, 1, 2, 3}));
  EXPECT_FALSE(EstAdresseBouclage({10, 0, 0, 1}));
  EXPECT_FALSE(EstAdresseBouclage({0, 0, 0, 0}));
  TDestinationIcap ailleurs;
  ailleurs.AdresseIPv4 = {192, 168, 1, 10};
  const TReponseIcap r = EchangerIcap(ailleurs, "x", 100, 200);
  EXPECT_EQ(r.Issue, TIssueIcap::EchecConnexion);
  EXPECT_EQ(r.CodeErreur, EACCES);
}

TEST(ClientIcap, ABigMessageIsSentWholeAndTheAnswerReadOverLoopback) {
  TFauxScannerIcap scanner;
  scanner.Repondre({"ICAP/1.0 204 No Content\r\nISTag: x\r\n\r\n"});
  TDestinationIcap d;
  d.Port = scanner.Port();
  // More than a socket buffer takes at once.
  const std::string m = Message(std::string(3 << 20, 'v'));
  const TReponseIcap r = EchangerIcap(d, m, m.size() + 1000);
  ASSERT_EQ(r.Issue, TIssueIcap::Reponse) << r.CodeErreur;
  EXPECT_EQ(EnteteReponseIcap(r.Octets), "ICAP/1.0 204 No Content\r\nISTag: x");
  ASSERT_EQ(scanner.Requetes().size(), 1u);
  EXPECT_EQ(scanner.Requetes()[0], m);
}

TEST(ClientIcap, AnAnswerInTwoSegmentsIsReadWholeOverALocalSocket) {
  const auto chemin = std::filesystem::temp_directory_path() / ("quorvel-icap-" + std::to_string(::getpid()));
  TFauxScannerIcap scanner(chemin.string());
  scanner.Repondre({"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2;", " Threat=Test.Virus;\r\n\r\n"});
  TDestinationIcap d;
  d.CheminSocketLocale = chemin.string();
  const std::string m = Message("eicar");
  const TReponseIcap r = EchangerIcap(d, m, m.size() + 1000);
  ASSERT_EQ(r.Issue, TIssueIcap::Reponse) << r.CodeErreur;
  EXPECT_EQ(EnteteReponseIcap(r.Octets),
            "ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=Test.Virus;");
}

TEST(ClientIcap, AnAnswerWithoutTheBlankLineIsTakenWholeAtTheClose) {
  TFauxScannerIcap scanner;
  scanner.Repondre({"ICAP/1.0 500 Server Error\r\n"});
  TDestinationIcap d;
  d.Port = scanner.Port();
  const TReponseIcap r = EchangerIcap(d, Message("x"), 2000);
  ASSERT_EQ(r.Issue, TIssueIcap::Reponse);
  EXPECT_EQ(EnteteReponseIcap(r.Octets), "ICAP/1.0 500 Server Error\r\n");
}

TEST(ClientIcap, AnAnswerLongerThanTheBufferIsCutAtItsEnd) {
  TFauxScannerIcap scanner;
  scanner.Repondre({"ICAP/1.0 204 " + std::string(500, 'z')});
  TDestinationIcap d;
  d.Port = scanner.Port();
  const TReponseIcap r = EchangerIcap(d, Message("x"), 64);
  ASSERT_EQ(r.Issue, TIssueIcap::Reponse);
  EXPECT_EQ(r.Octets.size(), 64u);
}

TEST(ClientIcap, NoScannerASilentOneOrAClosedOneAreFailures) {
  struct Cas {
    const char* Quoi;
    bool Ecoute;
    std::vector<std::string> Reponse;
    TIssueIcap Issue;
    int Code;
  };
  const Cas cas[] = {{"nobody listens", false, {}, TIssueIcap::EchecConnexion, ECONNREFUSED},
                     {"silent", true, {}, TIssueIcap::EchecReception, ETIMEDOUT},
                     {"closed without a byte", true, {""}, TIssueIcap::EchecReception, 0}};
  for (const Cas& c : cas) {
    TDestinationIcap d;
    auto scanner = std::make_unique<TFauxScannerIcap>();
    scanner->Repondre(c.Reponse);
    d.Port = scanner->Port();
    if (!c.Ecoute) scanner.reset();  // a port just freed
    const TReponseIcap r = EchangerIcap(d, Message("x"), 100, 300);
    EXPECT_EQ(r.Issue, c.Issue) << c.Quoi;
    EXPECT_EQ(r.CodeErreur, c.Code) << c.Quoi;
  }
}

}  // namespace
}  // namespace platform
