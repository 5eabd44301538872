#include "app/Journaux.h"

#include <gtest/gtest.h>
#include <syslog.h>

#include "platform/Guid.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Syslog.h"
#include "platform/Texte.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::EncoderDate;
using platform::EncoderHeure;

class JournauxSurDisque : public ::testing::Test {
 protected:
  void SetUp() override {
    FRacine = fs::temp_directory_path() / ("journaux-" + platform::Guid::Nouveau().EnTexte());
    DefinirRepertoireJournaux(FRacine / "Journaux");
    auto h = std::make_unique<platform::HorlogeManuelle>(EncoderDate(2026, 12, 31) + EncoderHeure(23, 59, 58));
    FHorloge = h.get();
    platform::InstallerHorloge(std::move(h));
  }
  void TearDown() override {
    TCustomJournal::LibererJournaux();
    platform::InstallerHorloge(nullptr);
    platform::InstallerSortieSyslog(nullptr);
    fs::remove_all(FRacine);
  }
  static std::string Lire(const fs::path& p) {
    std::string s;
    platform::LireFichier(p, s);
    return s;
  }
  fs::path FRacine;
  platform::HorlogeManuelle* FHorloge = nullptr;
};

TEST_F(JournauxSurDisque, EntriesLandInDailyFilesOfMonthFoldersAndRollOverAtMidnight) {
  TCustomJournal& j = TCustomJournal::GetJournal(u"Application");
  EXPECT_EQ(&j, &TCustomJournal::GetJournal(u"Application"));
  j.Tracer(u"avant minuit");
  j.Tracer(u"");
  j.Tracer(u"Demarrage", u"ligne\r\nforg\u00E9e");
  const fs::path veille = FRacine / "Journaux/2026-12/2026-12-31 Application.txt";
  EXPECT_EQ(j.CheminCourant(), veille);
  FHorloge->Avancer(3000);  // 00:00:01 on the next day, next month, next year
  j.Tracer(u"apr\u00E8s minuit");
  const fs::path lendemain = FRacine / "Journaux/2027-01/2027-01-01 Application.txt";
  EXPECT_EQ(j.CheminCourant(), lendemain);
  EXPECT_EQ(Lire(veille), "23:59:58.000 avant minuit\r\n\r\n23:59:58.000 [Demarrage] ligne  forg\xC3\xA9" "e\r\n");
  EXPECT_EQ(Lire(lendemain), "00:00:01.000 apr\xC3\xA8s minuit\r\n");
  j.SetActif(false);
  j.Tracer(u"ignor\u00E9");
  EXPECT_EQ(Lire(lendemain), "00:00:01.000 apr\xC3\xA8s minuit\r\n");
}

TEST_F(JournauxSurDisque, TheLinesOfATracedStepComeIndentedUnderIt) {
  TCustomJournal& j = TCustomJournal::GetJournal(u"Application");
  j.Tracer(u"pas");
  {
    const TCustomJournal::TRetrait dessous(j);
    j.Tracer(u"dedans");
    {
      const TCustomJournal::TRetrait encore(j);
      j.Tracer(u"Lien", u"plus bas");
      j.Tracer(u"");  // an empty line stays empty
    }
    j.Tracer(u"dedans encore");
  }
  j.Tracer(u"fin");
  EXPECT_EQ(Lire(j.CheminCourant()),
            "23:59:58.000 pas\r\n"
            "23:59:58.000   dedans\r\n"
            "23:59:58.000 [Lien]     plus bas\r\n"
            "\r\n"
            "23:59:58.000   dedans encore\r\n"
            "23:59:58.000 fin\r\n");
}

TEST_F(JournauxSurDisque, TracesWriteOnlyOnceActivatedAndFormat) {
  TTraceSimple::Tracer(u"DebugME", u"personne");  // unknown trace: nothing, no failure
  TTraceSimple& t = TTraceSimple::Create(u"DebugME");
  TTraceSimple::FormatterEtTracer(u"DebugME", u"%s", {core::String(u"inactive")});
  EXPECT_FALSE(fs::exists(FRacine / "Journaux"));
  t.Activer(2);
  TTraceSimple::FormatterEtTracer(u"DebugME", u"%s : %d en %.1f s", {core::String(u"import"), core::Int64(12), 0.25});
  const fs::path fixe = FRacine / "LenteursImportZkt.trace";
  TTraceSimple::Create(u"LenteursImportZkt", fixe).Activer(1);
  TTraceSimple::Tracer(u"LenteursImportZkt", u"x");
  EXPECT_EQ(Lire(t.CheminCourant()), "23:59:58.000 import : 12 en 0.2 s\r\n");
  EXPECT_EQ(Lire(fixe), "23:59:58.000 x\r\n");
}

TEST(Journaux, FormatPatterns) {
  struct Cas { const char16_t* format; std::vector<TypeArgumentFormat> args; const char16_t* attendu; };
  const Cas cas[] = {
      {u"%s-%d", {core::String(u"a"), core::Int64(-3)}, u"a--3"},
      {u"100%%", {}, u"100%"},
      {u"%1:s %0:s %s", {core::String(u"a"), core::String(u"b")}, u"b a b"},  // a plain marker follows the last index
      {u"%x|%X", {core::Int64(255), core::Int64(255)}, u"ff|FF"},
      {u"%.3f", {1.0 / 3}, u"0.333"},
      {u"%s et %s", {core::String(u"seul")}, u"seul et %s"},
      {u"fin %", {}, u"fin %"},
  };
  for (const auto& c : cas) EXPECT_EQ(FormaterTexte(c.format, c.args), c.attendu) << platform::U8(c.format);
}

TEST_F(JournauxSurDisque, HtmlEventsByCategoryLevelAndSyslog) {
  std::vector<std::pair<int, std::string>> syslog;
  platform::InstallerSortieSyslog([&](int p, const std::string& t) { syslog.emplace_back(p, t); });
  auto journaux = core::CreerRef<TJournauxEvenements>(u"serveurhttp", true);
  TJournalEvenementsHTML& html = journaux->JournalHTML();
  html.DeclarerCategorie({1, u"Analyse", 1, 3, false, u""});
  html.DeclarerCategorie({2, u"Bavard", 0, 3, false, u""});
  journaux->AjouterEvenement(u"Analyse", kPrioriteAnomalie, 1, u"<script>x</script>", u"Titre & co");
  journaux->AjouterEvenement(u"Analyse", kPrioriteInformations, 2, u"trop d\u00E9taill\u00E9", u"T");
  journaux->AjouterEvenement(u"Bavard", kPrioriteAvertissement, 1, u"coup\u00E9", u"T");
  const std::string contenu = journaux->ContenuJournal(0);
  EXPECT_EQ(journaux->NomFichierJournal(0), FRacine / "Journaux/2026-12/2026-12-31 serveurhttp.html");
  EXPECT_NE(contenu.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(contenu.find("Titre &amp; co"), std::string::npos);
  EXPECT_EQ(contenu.find("<script>"), std::string::npos);
  EXPECT_EQ(contenu.find("taill"), std::string::npos);  // level 2 above activation 1
  EXPECT_EQ(contenu.find("coup"), std::string::npos);   // category switched off
  EXPECT_EQ(contenu.find("<!DOCTYPE html>"), 0u);
  // Every event reaches syslog at its priority's level, whatever the HTML journal keeps.
  ASSERT_EQ(syslog.size(), 3u);
  EXPECT_EQ(syslog[0].first, LOG_ERR);
  EXPECT_EQ(syslog[0].second, "Analyse\nTitre & co\n<script>x</script>");
  EXPECT_EQ(syslog[1].first, LOG_INFO);
  EXPECT_EQ(syslog[2].first, LOG_WARNING);
  const fs::path copie = html.Afficher();
  ASSERT_FALSE(copie.empty());
  EXPECT_EQ(Lire(copie), contenu);
  fs::remove(copie);
  EXPECT_TRUE(core::Interroger<IJournauxEvenements>(static_cast<core::IInterface*>(journaux.Get())));
}

}  // namespace
}  // namespace app
