#include "webserver/JournauxHttp.h"

#include <sys/stat.h>

#include <sstream>
#include <thread>

#include "platform/Horloge.h"
#include "platform/Xml.h"
#include "webserver/HttpOutils.h"
#include "webserver/TestsHttpOutils_test.h"

namespace webserver::test {
namespace {

std::string Lire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Journaux : public ::testing::Test {
 protected:
  void SetUp() override {
    auto h = std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2026, 3, 7) + platform::EncoderHeure(9, 4, 5));
    FHorloge = h.get();
    platform::InstallerHorloge(std::move(h));
    TJournalHttp::SetDossierDonnees(FDossier.Chemin());
  }
  void TearDown() override { platform::InstallerHorloge(nullptr); }
  DossierTemporaire FDossier;
  platform::HorlogeManuelle* FHorloge = nullptr;
};

TEST_F(Journaux, MonthFolderDailyFileAndValidEscapedXml) {
  TJournalHttpXml j(u"Connexions", u"Connexions.xml", u"connexions", u"journal.xsl", 5, true, u"Http_");
  j.Ecrire(u"premiere");
  j.Ecrire(u"<script>alert(1)</script>\r\nfausse ligne");
  const auto attendu = FDossier.Chemin() / "Journaux" / "2026-03" / "Http_2026-03-07Connexions.xml";
  EXPECT_EQ(j.GetFichierCourant(), attendu);
  platform::DocumentXml doc;
  ASSERT_TRUE(doc.ChargerFichier(attendu).Ok) << Lire(attendu);
  const auto lignes = doc.Racine().Enfants(u"ligne");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].AttributOu(u"heure", u""), u"09:04:05");
  EXPECT_EQ(lignes[1].Texte(), u"<script>alert(1)</script>\\r\\nfausse ligne");
  EXPECT_NE(Lire(attendu).find("<?xml-stylesheet type=\"text/xsl\" href=\"journal.xsl\"?>"), std::string::npos);
  FHorloge->Avancer(24 * 3600 * 1000);
  j.Ecrire(u"lendemain");
  EXPECT_TRUE(std::filesystem::exists(FDossier.Chemin() / "Journaux" / "2026-03" / "Http_2026-03-08Connexions.xml"));
}

TEST_F(Journaux, HtmlJournalKeepsItsFootAndEscapes) {
  TJournalHttpHtml j(u"Http", u"http.html", u"<H1>Journal</H1>", u"<P>fin</P>", 5, false, u"");
  j.Ecrire(u"GET /a <b>");
  j.Ecrire(u"GET /b");
  const std::string t = Lire(j.GetFichierCourant());
  EXPECT_EQ(t.find("<H1>Journal</H1>") < t.find("GET /a &lt;b&gt;"), true) << t;
  EXPECT_LT(t.find("GET /a"), t.find("GET /b"));
  EXPECT_LT(t.find("GET /b"), t.find("<P>fin</P>"));
  EXPECT_EQ(t.find("<P>fin</P>"), t.rfind("<P>fin</P>"));
}

TEST_F(Journaux, SimpleTraceIndentsFormatsAndSizeLimitRollsOver) {
  TJournalHttpPeriodiqueSimple j(u"Trace", u"trace.txt", 1);
  j.Tracer(u"a");
  j.Indenter();
  j.Indenter();
  j.FormatterEtTracer(u"%s vaut %d%%", {u"x", u"3"});
  j.Desindenter();
  j.Tracer(u"b\nc");
  j.Desindenter();
  j.Desindenter();
  j.Tracer(u"d");
  EXPECT_EQ(Lire(j.GetFichierCourant()), "09:04:05 a\n09:04:05     x vaut 3%\n09:04:05   b\\nc\n09:04:05 d\n");
  const auto premier = j.GetFichierCourant();
  std::filesystem::resize_file(premier, 1024 * 1024);
  j.Tracer(u"suite");
  EXPECT_NE(j.GetFichierCourant(), premier);
  EXPECT_EQ(j.GetFichierCourant().filename(), "2026-03-07trace-2.txt");
  EXPECT_EQ(Lire(j.GetFichierCourant()), "09:04:05 suite\n");
}

// A day's "-N" files once grew without end: a flood of traced exchanges
// filled the disk. Together they stay under the total.
TEST_F(Journaux, ADaysFilesStayUnderTheTotalSize) {
  TJournalHttpPeriodiqueSimple j(u"Soap", u"soap.txt", 1);
  EXPECT_EQ(j.GetTailleTotaleMaxMo(), 10);
  j.SetTailleTotaleMaxMo(2);
  const core::String ligne(200 * 1024, u'x');
  for (int i = 0; i < 20; ++i) j.Tracer(ligne);
  uintmax_t total = 0;
  int fichiers = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(FDossier.Chemin()))
    if (e.is_regular_file() && e.path().filename().string().find("soap") != std::string::npos) {
      total += e.file_size();
      ++fichiers;
    }
  EXPECT_EQ(fichiers, 2);
  EXPECT_LE(total, 2u * 1024 * 1024);
  EXPECT_GT(total, 3u * 512 * 1024) << "lines within the total are kept";
}

// The journal keeps its file open: the rules still decide where each line goes.
TEST_F(Journaux, HeldFileRollsOverAtTheSizeLimitTheDayTheMonthAndTheFolder) {
  namespace fs = std::filesystem;
  TJournalHttpPeriodiqueSimple j(u"Trace", u"trace.txt", 1);
  const core::String grande(200 * 1024, u'x');
  const std::string ligne = "09:04:05 " + platform::U8(grande) + "\n";
  for (int i = 0; i < 7; ++i) j.Tracer(grande);
  const fs::path mois = FDossier.Chemin() / "Journaux" / "2026-03";
  // A file takes lines while under the limit: five lines stay under 1 MiB, the sixth crosses it.
  EXPECT_EQ(fs::file_size(mois / "2026-03-07trace.txt"), 6 * ligne.size());
  EXPECT_EQ(Lire(mois / "2026-03-07trace-2.txt"), ligne);
  EXPECT_EQ(j.GetFichierCourant(), mois / "2026-03-07trace-2.txt");

  FHorloge->Avancer(15 * 3600 * 1000);  // 00:04:05 the next day
  j.Tracer(u"lendemain");
  EXPECT_EQ(Lire(mois / "2026-03-08trace.txt"), "00:04:05 lendemain\n");
  EXPECT_EQ(Lire(mois / "2026-03-07trace-2.txt"), ligne);
  FHorloge->Regler(platform::EncoderDate(2026, 4, 1) + platform::EncoderHeure(0, 0, 1));
  j.Tracer(u"avril");
  EXPECT_EQ(Lire(FDossier.Chemin() / "Journaux" / "2026-04" / "2026-04-01trace.txt"), "00:00:01 avril\n");

  // A data folder that cannot be made loses the line, as any failed write;
  // set again, the next line lands in it.
  std::ofstream(FDossier.Chemin() / "fichier") << "x";
  TJournalHttp::SetDossierDonnees(FDossier.Chemin() / "fichier");
  j.Tracer(u"perdue");
  TJournalHttp::SetDossierDonnees(FDossier.Chemin() / "autre");
  j.Tracer(u"ailleurs");
  EXPECT_EQ(Lire(FDossier.Chemin() / "autre" / "Journaux" / "2026-04" / "2026-04-01trace.txt"), "00:00:01 ailleurs\n");
  EXPECT_EQ(Lire(FDossier.Chemin() / "Journaux" / "2026-04" / "2026-04-01trace.txt"), "00:00:01 avril\n");
}

// Deleted, the held file is noticed at the next line (it has no link left);
// renamed or replaced, within a second, when its name is checked.
TEST_F(Journaux, AFileDeletedOrRenamedUnderTheJournalIsMadeAgain) {
  namespace fs = std::filesystem;
  enum class Cas { Supprime, Renomme, Remplace };
  for (const Cas c : {Cas::Supprime, Cas::Renomme, Cas::Remplace}) {
    const std::string nom = c == Cas::Supprime ? "deleted" : c == Cas::Renomme ? "renamed" : "replaced";
    SCOPED_TRACE(nom);
    TJournalHttpHtml j(platform::U16(nom), platform::U16(nom + ".html"), u"", u"<P>fin</P>", 5, false, u"");
    j.Ecrire(u"avant");
    const fs::path f = j.GetFichierCourant();
    const std::string avant = Lire(f);
    ASSERT_NE(avant.find("avant"), std::string::npos);
    const std::string fin = "</TABLE><P>fin</P></BODY></HTML>\r\n";
    if (c == Cas::Supprime) {
      fs::remove(f);
    } else {
      fs::rename(f, f.string() + ".ancien");
      if (c == Cas::Remplace) std::ofstream{f};  // as a rotation that makes the new file itself
      FHorloge->Avancer(1000);
    }
    j.Ecrire(u"apres");
    const std::string t = Lire(f);
    EXPECT_EQ(t.find("avant"), std::string::npos) << t;
    EXPECT_NE(t.find("<TR><TD>"), std::string::npos) << "begun again with its head: " << t;
    EXPECT_LT(t.find("<TABLE"), t.find("apres"));
    ASSERT_GE(t.size(), fin.size());
    EXPECT_EQ(t.substr(t.size() - fin.size()), fin);
    EXPECT_EQ(t.find(fin), t.size() - fin.size());
    if (c != Cas::Supprime) {
      EXPECT_EQ(Lire(f.string() + ".ancien"), avant);
    }
  }
}

int DescripteursVers(const std::filesystem::path& AFichier) {
  int n = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    const auto cible = std::filesystem::read_symlink(e.path(), ec);
    if (!ec && cible == AFichier) ++n;
  }
  return n;
}

TEST_F(Journaux, TheHeldDescriptorIsClosedWhenTheJournalIsDeactivatedOrDestroyed) {
  auto j = std::make_unique<TJournalHttpPeriodiqueSimple>(u"Trace", u"trace.txt");
  j->Tracer(u"un");
  j->Tracer(u"deux");
  const auto f = std::filesystem::canonical(j->GetFichierCourant());
  EXPECT_EQ(DescripteursVers(f), 1);
  j->SetActif(false);
  EXPECT_EQ(DescripteursVers(f), 0);
  j->SetActif(true);
  j->Tracer(u"trois");
  EXPECT_EQ(DescripteursVers(f), 1);
  j.reset();
  EXPECT_EQ(DescripteursVers(f), 0);
  EXPECT_EQ(Lire(f), "09:04:05 un\n09:04:05 deux\n09:04:05 trois\n");
}

TEST_F(Journaux, LinesOfSeveralThreadsNeverMix) {
  TJournalHttpHtml j(u"Http", u"http.html", u"", u"", 5, false, u"");
  constexpr int kFils = 4, kLignes = 300;
  {
    std::vector<std::jthread> fils;
    for (int f = 0; f < kFils; ++f)
      fils.emplace_back([&j, f] {
        for (int i = 0; i < kLignes; ++i) j.Ecrire(u"fil " + platform::U16(std::to_string(f)) + u" ligne " + core::String(40, u'z'));
      });
  }
  const std::string t = Lire(j.GetFichierCourant());
  const std::string attendue = " ligne " + std::string(40, 'z') + "</TD></TR>\r\n";
  std::istringstream lignes(t);
  std::string l;
  int n[kFils] = {};
  while (std::getline(lignes, l)) {
    if (l.rfind("<TR><TD>09:04:05</TD><TD>fil ", 0) != 0) continue;
    const int f = l[29] - '0';
    ASSERT_TRUE(f >= 0 && f < kFils) << l;
    EXPECT_EQ(l.substr(30) + "\n", attendue);
    ++n[f];
  }
  for (int f = 0; f < kFils; ++f) EXPECT_EQ(n[f], kLignes);
  EXPECT_EQ(t.find("</TABLE>"), t.size() - std::string("</TABLE></BODY></HTML>\r\n").size());
}

TEST_F(Journaux, JournalsAreListedForAdministration) {
  auto j = std::make_unique<TJournalHttpPeriodiqueSimple>(u"Saisie", u"saisie.txt", 3, true);
  const auto liste = TJournalHttp::Journaux();
  ASSERT_NE(std::find(liste.begin(), liste.end(), j.get()), liste.end());
  EXPECT_EQ(j->GetNom(), u"Saisie");
  EXPECT_TRUE(j->GetModifiableADistance());
  j->SetActif(false);
  j->Tracer(u"rien");
  EXPECT_FALSE(std::filesystem::exists(j->GetFichierCourant()));
  IAdministrationJournal* adresse = j.get();
  j.reset();
  const auto apres = TJournalHttp::Journaux();
  EXPECT_EQ(std::find(apres.begin(), apres.end(), adresse), apres.end());
}

TEST_F(Journaux, TcpIpTraceFirstLineHoldsTheDate) {
  TTraceTcpIp::SetDossiers(FDossier.Chemin() / "programme", FDossier.Chemin() / "donnees");
  TTraceTcpIp::Tracer(u"connexion");
  TTraceTcpIp::Tracer(u"deconnexion");
  const auto f = FDossier.Chemin() / "programme" / "trace" / "2026-03-07tcpip.trace";
  EXPECT_EQ(Lire(f), "07/03/2026\n09:04:05 connexion\n09:04:05 deconnexion\n");
  if (::geteuid() != 0) {  // root writes anywhere: the fallback cannot be shown
    std::filesystem::create_directories(FDossier.Chemin() / "lecture");
    ::chmod((FDossier.Chemin() / "lecture").c_str(), 0555);
    TTraceTcpIp::SetDossiers(FDossier.Chemin() / "lecture", FDossier.Chemin() / "donnees");
    TTraceTcpIp::Tracer(u"repli");
    EXPECT_TRUE(std::filesystem::exists(FDossier.Chemin() / "donnees" / "trace" / "2026-03-07tcpip.trace"));
    ::chmod((FDossier.Chemin() / "lecture").c_str(), 0755);
  }
}

TEST_F(Journaux, ServerWritesOneEscapedLinePerRequest) {
  platform::BoucleEvenements boucle;
  TKxServeurHttp serveur(&boucle);
  TJournalHttpHtml j(u"Http", u"http.html", u"", u"", 5, false, u"");
  serveur.FJournal = &j;
  serveur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/a", Traitement([](TKxConnexionHttp& c, auto& r) {
                              c.EcrireDansLogEvenements(12, u"3", u"", u"page <a>");
                              r.Corps = core::String(u"a");
                            }));
  platform::HttpRequete r;
  r.Methode = "GET";
  r.Cible = "/a?x=%3Cscript%3E";
  r.AdressePair = "127.0.0.1";
  r.Entetes = {{"User-Agent", "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0"}};
  platform::HttpReponse s;
  serveur.Traiter(r, s);
  const std::string t = Lire(j.GetFichierCourant());
  EXPECT_NE(t.find("127.0.0.1 GET /a?x=%3Cscript%3E 200 12_3 Linux Firefox 120.0 page &lt;a&gt;"), std::string::npos) << t;
}

// The request line as the journals stored it when it was built in UTF-16:
// the server escaped the method, the target and the follow-up line, then the
// journal escaped the whole line again and narrowed it to UTF-8.
core::String AncienEchapperJournal(core::StringView t) {
  core::String r;
  for (char16_t c : t) {
    if (c == u'\n') r += u"\\n";
    else if (c == u'\r') r += u"\\r";
    else if (c == u'\t') r += u"\\t";
    else if (c == u'\\') r += u"\\\\";
    else if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", static_cast<unsigned>(c) & 0xFFFF);
      r += platform::U16(b);
    } else {
      r.push_back(c);
    }
  }
  return r;
}

TEST_F(Journaux, RequestLinesAreStoredAsTheyAlwaysWere) {
  struct Cas {
    std::string Cible, UserAgent;
    const char16_t* Suivi;
  };
  const Cas cas[] = {
      {"/a?x=C:\\dossier\\\"cite\"&y=%C3%A9", "Robot \"x\\y\" \xC3\xA9t\xC3\xA9", u"page \\ \"\u00e9\"\n\u2028\u2029 <b>&'"},
      {"/a?x=\xC3\xA9\xE2\x80\xA8\x01\x7F\t", "", u"\xD800 seul \\\\"},
      {"/b\\\"\xFF\xFEinvalide", "curl/8.0", u""},
      {"/a?\xF0\x9F\x98\x80\r\n000", "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0", u"\\x41"},
  };
  platform::BoucleEvenements boucle;
  TKxServeurHttp serveur(&boucle);
  serveur.FAdressesProxy.AjouterTexte(u"127.0.0.2");
  TJournalHttpXml xml(u"HttpX", u"http.xml", u"journal", u"", 5, false, u"");
  TJournalHttpHtml html(u"HttpH", u"http.html", u"", u"", 5, false, u"");
  TJournalHttpPeriodiqueSimple simple(u"HttpS", u"http.txt");
  const core::String* suivi = nullptr;
  serveur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/a", Traitement([&](TKxConnexionHttp& c, auto& r) {
                              c.EcrireDansLogEvenements(7, u"2", u"erreur \\ \"", *suivi);
                              r.Corps = core::String(u"a");
                            }));
  std::string attenduXml, attenduHtml, attenduSimple;
  for (const auto& pair : {"127.0.0.1", "127.0.0.2"}) {
    for (const auto& k : cas) {
      const core::String s(k.Suivi);
      suivi = &s;
      platform::HttpRequete r;
      r.Methode = "GET";
      r.Cible = k.Cible;
      r.AdressePair = pair;
      r.PortPair = 4321;
      if (!k.UserAgent.empty()) r.Entetes.push_back({"User-Agent", k.UserAgent});
      r.Entetes.push_back({"X-Forwarded-For", "198.51.100.7"});
      for (TJournalHttp* j : std::initializer_list<TJournalHttp*>{&xml, &html, &simple}) {
        serveur.FJournal = j;
        platform::HttpReponse sortie;
        TKxConnexionHttp ancienne(serveur, r);
        serveur.Traiter(r, sortie);
        // The old line from the same request and the same follow-up line.
        core::String ligne = ancienne.GetAdresseClient() + u" " + AncienEchapperJournal(platform::U16(r.Methode)) + u" " +
                             AncienEchapperJournal(platform::U16(r.Cible)) + u" " +
                             platform::U16(std::to_string(sortie.Statut));
        if (sortie.Statut == 200) {
          ancienne.EcrireDansLogEvenements(7, u"2", u"erreur \\ \"", s);
          ligne += u" " + AncienEchapperJournal(ancienne.LigneSuivi());
        }
        const core::String texte = AncienEchapperJournal(ligne);
        if (j == &xml) attenduXml += "<ligne heure=\"09:04:05\">" + platform::U8(EchapperHtml(texte)) + "</ligne>\n";
        if (j == &html) attenduHtml += "<TR><TD>09:04:05</TD><TD>" + platform::U8(EchapperHtml(texte)) + "</TD></TR>\r\n";
        if (j == &simple) attenduSimple += "09:04:05 " + platform::U8(texte) + "\n";
      }
    }
  }
  EXPECT_NE(Lire(xml.GetFichierCourant()).find(attenduXml), std::string::npos) << Lire(xml.GetFichierCourant());
  EXPECT_NE(Lire(html.GetFichierCourant()).find(attenduHtml), std::string::npos) << Lire(html.GetFichierCourant());
  EXPECT_EQ(Lire(simple.GetFichierCourant()), attenduSimple);
  // The cases reach what they are for: a quadrupled backslash, a proxied client.
  EXPECT_NE(attenduSimple.find("C:\\\\\\\\dossier"), std::string::npos);
  EXPECT_NE(attenduSimple.find("198.51.100.7 GET"), std::string::npos);
  EXPECT_NE(attenduSimple.find(" 200 7_2 "), std::string::npos);
}

// Every byte at every place of a text longer than the runs read at once:
// escaped as it is alone, where the bytes are read one by one.
TEST(JournauxEchappement, EachByteIsEscapedWhereverItStands) {
  constexpr size_t kTaille = 40;
  for (int c = 0; c < 256; ++c) {
    const std::string seul(1, static_cast<char>(c));
    std::string seulHtml;
    AjouterEchappeJournalHtml(seul, seulHtml);
    for (size_t p = 0; p < kTaille; ++p) {
      std::string t(kTaille, 'a');
      t[p] = static_cast<char>(c);
      const std::string avant(p, 'a'), apres(kTaille - 1 - p, 'a');
      EXPECT_EQ(EchapperJournal(t), avant + EchapperJournal(seul) + apres) << c << " at " << p;
      std::string html;
      AjouterEchappeJournalHtml(t, html);
      EXPECT_EQ(html, avant + seulHtml + apres) << c << " at " << p;
    }
  }
}

// The HTML and XML journals escape a line in one pass: the same bytes as the
// journal's escapes followed by the HTML ones, and the hour as "%02d" wrote it.
TEST(JournauxEchappement, OnePassEscapeAndHourWriteWhatTheTwoStepsWrote) {
  const std::string cas[] = {"",
                             "simple",
                             "<a href=\"x\">&'</a>",
                             "C:\\dossier\\\"cite\"",
                             "\n\r\t\x01\x1F\x7F fin",
                             "\xE2\x80\xA8 et \xE2\x80\xA9 et \xE2\x80\xA0 et \xE2 seul et \xE2\x80",
                             "\xC3\xA9l\xC3\xA8ve <b> \\ &amp;",
                             "<<>>&&\"\"''\\\\"};
  for (const std::string& t : cas) {
    std::string fusion = "avant ";
    AjouterEchappeJournalHtml(t, fusion);
    EXPECT_EQ(fusion, "avant " + EchapperHtmlUtf8(EchapperJournal(t))) << t;
  }
  for (int h : {0, 9, 12, 23})
    for (int n : {0, 4, 59})
      for (int sec : {0, 5, 30, 59}) {
        const core::TDateTime d = platform::EncoderDate(2026, 3, 7) + platform::EncoderHeure(h, n, sec, 999);
        EXPECT_EQ(TexteHeureUtf8(d), platform::U8(TexteHeure(d))) << h << ":" << n << ":" << sec;
      }
  EXPECT_EQ(TexteHeureUtf8(platform::EncoderHeure(9, 4, 5)), "09:04:05");
}

}  // namespace
}  // namespace webserver::test

#include "webserver/BlackListServeurHttp.h"
#include "webserver/TraitementRequeteJournaux.h"

namespace webserver::test {
namespace {

TEST_F(Journaux, JournalHandlerListsAndServesOnlyKnownJournals) {
  platform::BoucleEvenements boucle;
  TKxServeurHttp serveur(&boucle);
  TJournalHttpPeriodiqueSimple j(u"Trace applicative", u"trace.txt");
  j.Tracer(u"ligne un");
  auto t = std::make_shared<TTraitementRequeteJournaux>();
  t->SetPlagesAdresses(u"127.0.0.1");
  serveur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/journaux", t);
  auto get = [&](const std::string& cible, const std::string& pair) {
    platform::HttpRequete r;
    r.Methode = "GET";
    r.Cible = cible;
    r.AdressePair = pair;
    platform::HttpReponse s;
    serveur.Traiter(r, s);
    return std::make_pair(s.Statut, s.Corps);
  };
  const auto liste = get("/journaux", "127.0.0.1");
  EXPECT_EQ(liste.first, 200);
  EXPECT_NE(liste.second.find("?journal=Trace%20applicative"), std::string::npos) << liste.second;
  const auto contenu = get("/journaux?journal=Trace%20applicative", "127.0.0.1");
  EXPECT_EQ(contenu.second, "09:04:05 ligne un\n");
  EXPECT_EQ(get("/journaux?journal=../../etc/passwd", "127.0.0.1").first, 404);
  EXPECT_EQ(get("/journaux", "10.0.0.1").first, 403);
  // Without a range set, the administration pages serve the local machine only.
  TBlackListServeurHttp listeNoire(&serveur);
  serveur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/journaux2", std::make_shared<TTraitementRequeteJournaux>());
  serveur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/blacklist", std::make_shared<TTraitementRequeteBlackList>(listeNoire));
  for (const char* chemin : {"/journaux2", "/blacklist"}) {
    EXPECT_EQ(get(chemin, "127.0.0.1").first, 200) << chemin;
    EXPECT_EQ(get(chemin, "192.168.1.20").first, 403) << chemin;
  }
}

}  // namespace
}  // namespace webserver::test
