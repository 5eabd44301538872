// What a handler's response becomes on the wire, through the server's
// request road without sockets.
#include "webserver/ReponseHttp.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TraitementRequeteHttp.h"
#include "webserver/TypesMIME.h"

namespace webserver {
namespace {

class TMessage : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TKxConnexionHttp& c, bool, TReponseHttp& r) override {
    const core::String genre = c.GetArgument(u"genre");
    if (genre == u"flux") {
      r.Corps = u"ignored";
      const std::vector<uint8_t> octets = {0x00, 0xFF, 0x10, 'a'};
      r.CorpsStream = std::make_unique<core::TMemoryStream>(octets);
      r.CorpsStream->SetPosition(4);  // sent from its start whatever its position
      r.TypeMime = TTypesMIME::C_ApplicationOctetStream();
    } else if (genre == u"message") {
      ComposerPageMessage(r, u"Titre", u"élève absent");
      r.NonCachableEtendu();
    }
  }
};

class ReponseHttp : public ::testing::Test {
 protected:
  ReponseHttp() : FServeur(&FBoucle) {
    FServeur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/r", std::make_shared<TMessage>());
  }
  platform::HttpReponse Get(const std::string& cible) {
    platform::HttpRequete r;
    r.Methode = "GET";
    r.Cible = cible;
    r.AdressePair = "127.0.0.1";
    platform::HttpReponse s;
    FServeur.Traiter(r, s);
    return s;
  }
  static std::string Entete(const platform::HttpReponse& s, std::string_view nom) {
    const std::string* v = platform::ChercherEntete(s.Entetes, nom);
    return v ? *v : std::string();
  }
  platform::BoucleEvenements FBoucle;
  TKxServeurHttp FServeur;
};

TEST_F(ReponseHttp, StreamWinsAndIsSentAsBytesFromItsStart) {
  const auto s = Get("/r?genre=flux");
  EXPECT_EQ(s.Statut, 200);
  EXPECT_EQ(s.Corps, std::string("\x00\xFF\x10" "a", 4));
  EXPECT_EQ(Entete(s, "Content-Type"), "application/octet-stream");
}

TEST_F(ReponseHttp, MessagePageInUtf8AndNeverCached) {
  const auto s = Get("/r?genre=message");
  EXPECT_EQ(s.Corps, "Titre<BR>\xC3\xA9l\xC3\xA8ve absent");
  EXPECT_EQ(Entete(s, "Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(Entete(s, "Cache-Control").find("no-store"), std::string::npos);
  EXPECT_EQ(Entete(s, "Pragma"), "no-cache");
  // An expiry date in the past.
  EXPECT_NE(Entete(s, "Expires").find("1997"), std::string::npos);
}

TEST_F(ReponseHttp, NotFoundAndForbiddenDropAnyBodySet) {
  TReponseHttp r;
  r.CorpsStream = std::make_unique<core::TMemoryStream>(std::vector<uint8_t>{1, 2, 3});
  r.CorpsOctets = "octets";
  r.NotFound();
  EXPECT_EQ(r.Statut, 404);
  EXPECT_EQ(r.CorpsUtf8(), "<HTML><BODY>404 Not Found</BODY></HTML>");
  r.CorpsOctets = "octets";
  r.Forbidden();
  EXPECT_EQ(r.Statut, 403);
  EXPECT_EQ(r.CorpsUtf8(), "<HTML><BODY>403 Forbidden</BODY></HTML>");
}

TEST(TypesMIME, ConstantsAndExtensions) {
  EXPECT_EQ(TTypesMIME::C_ApplicationOctetStream(), u"application/octet-stream");
  EXPECT_EQ(TTypesMIME::C_ApplicationGadget(), u"application/x-windows-gadget");
  const std::pair<const char16_t*, const char16_t*> cas[] = {
      {u".HTML", u"text/html"}, {u"js", u"application/javascript"}, {u".Png", u"image/png"},
      {u".gadget", u"application/x-windows-gadget"}, {u".inconnue", u"application/octet-stream"}, {u"", u"application/octet-stream"},
  };
  for (const auto& [extension, type] : cas) EXPECT_EQ(TTypesMIME::DepuisExtension(extension), type) << platform::U8(extension);
  EXPECT_TRUE(TTypesMIME::EstCompressible(u"text/css"));
  EXPECT_FALSE(TTypesMIME::EstCompressible(u"image/png"));
}

// A file's type and validators kept by path, size and date are those derived
// afresh, whatever the order in which files come back.
TEST(DeriverFichier, TheKeptValuesAreThoseDerivedAfresh) {
  const char* noms[] = {"/srv/www/a.html", "/srv/www/b.HTML", "/srv/www/c.js", "/srv/www/d.png", "/srv/www/.cache",
                        "/srv/www/sans", "/srv/www/e.css", "/srv/www/x.y/z", "/srv/www/f.json"};
  std::mt19937_64 alea(11);
  for (int i = 0; i < 5000; ++i) {
    const std::filesystem::path chemin = noms[alea() % std::size(noms)];
    const uint64_t taille = alea() % 4 ? alea() % 3 : alea() % (1u << 20);
    const int64_t date = alea() % 4 ? 1700000000000000000 + static_cast<int64_t>(alea() % 3) * 1000000000
                                    : static_cast<int64_t>(alea() % 4000000000000000000);
    const std::string cle = chemin.string() + "|" + std::to_string(taille) + "|" + std::to_string(date);
    const TDeriveFichier attendu = DeriverFichier(chemin, taille, date);
    const TDeriveFichier& garde = DeriverFichierGarde(cle, chemin, taille, date);
    ASSERT_EQ(garde.TypeMime, attendu.TypeMime) << cle;
    ASSERT_EQ(garde.Compressible, attendu.Compressible) << cle;
    ASSERT_EQ(garde.DerniereModification, attendu.DerniereModification) << cle;
    ASSERT_EQ(garde.Etiquette, attendu.Etiquette) << cle;
  }
  const TDeriveFichier d = DeriverFichier("/srv/www/a.html", 1024, 784111777000000000);
  EXPECT_EQ(d.TypeMime, u"text/html");
  EXPECT_TRUE(d.Compressible);
  EXPECT_EQ(d.DerniereModification, u"Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(d.Etiquette, u"\"400-ae1b981bc490a00\"");
}

}  // namespace
}  // namespace webserver
