// The guidance pages, end to end through the program and the simulated
// server on the demo school that server generates at its first start (its
// own size: the route tests' smaller school has no third year). On the
// generation day the third-year families' first entry is open: a parent of
// a third-year student, once the guidance tabs are published for parents, reads his
// third-year child's guidance page and gets the family's wishes the base
// holds, with the catalogue of the child's level; the catalogue page lists
// the paths open from the third year and, for each, its specialties or the
// schools offering it. Naming another family's student gets the dispatch's
// refusal, no guidance data.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::route::route_orientations_test {
namespace {

using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;
using GO = model::assessment::TypeGenreOrientation;

constexpr int kEspaceParent = 2;

String Texte(Cardinal A) { return platform::U16(std::to_string(A)); }

// A wish as the page gives it and as the base holds it, by idents.
struct TVoeu {
  String Genre, Ordre, Orientation, Specialite;
  auto operator<=>(const TVoeu&) const = default;
};
std::ostream& operator<<(std::ostream& AFlux, const TVoeu& A) {
  return AFlux << platform::U8(A.Genre) << "/" << platform::U8(A.Ordre) << "/" << platform::U8(A.Orientation) << "/"
               << platform::U8(A.Specialite);
}

class RouteOrientations : public TRouteEnProcessus {
 protected:
  RouteOrientations() : TRouteEnProcessus("/tmp/route-orientations-XXXXXX") {}

  void PreparerDossierServeur(const std::filesystem::path& ADossier) override { EcrireEcoleDuServeur(ADossier); }

  template <class X>
  static String Ident(X* ATable, Cardinal ANumero) {
    return ANumero ? Texte(ATable->NumeroEnIdent(ANumero)) : String();
  }
};

TEST_F(RouteOrientations, AParentReadsHisThirdYearChildsWishesAndTheLevelsCatalogue) {
  PublierOngletParent(O::Onglet_Orientation);
  if (HasFatalFailure()) return;
  PublierOngletParent(O::Onglet_Saisie_Orientation);
  if (HasFatalFailure()) return;
  // The parent is a guardian of the first student with wishes (the demo
  // family may have no third-year child); his account's secrets are read back
  // from the base as the database server would check them.
  auto& b = *XiWeb();
  auto* voeux = b.XiOrientationEleve();
  const auto responsableAvecAcces = [&](Cardinal AEleve) -> Cardinal {
    for (const Cardinal r : b.XiRelationEleveResponsable()->NumerosArticles()) {
      const auto& l = b.XiRelationEleveResponsable()->Get(r);
      if (l.NumeroEleve == AEleve && l.AccesEspaceParents &&
          b.XiResponsable()->Get(l.NumeroResponsable).NumeroAuthentifiant != 0)
        return l.NumeroResponsable;
    }
    return 0;
  };
  Cardinal parent = 0, enfant = 0;
  for (const Cardinal v : voeux->NumerosArticles()) {
    const Cardinal e = voeux->Get(v).NumeroEleve;
    if ((parent = responsableAvecAcces(e)) != 0) {
      enfant = e;
      break;
    }
  }
  ASSERT_NE(enfant, 0u) << "a third-year student with wishes has a guardian with an account";
  std::set<Cardinal> enfants;
  for (const Cardinal r : b.XiRelationEleveResponsable()->NumerosArticles()) {
    const auto& l = b.XiRelationEleveResponsable()->Get(r);
    if (l.NumeroResponsable == parent) enfants.insert(l.NumeroEleve);
  }
  Cardinal autre = 0;
  for (const Cardinal v : voeux->NumerosArticles())
    if (!enfants.count(voeux->Get(v).NumeroEleve)) {
      autre = voeux->Get(v).NumeroEleve;
      break;
    }
  ASSERT_NE(autre, 0u);
  const auto& compte = b.XiAuthentifiant()->Get(b.XiResponsable()->Get(parent).NumeroAuthentifiant);
  const String login = core::LoginCrypteVersChaine(compte.Login);
  const String motDePasse = core::MotDePasseCrypteVersChaine(compte.MotDePasse);
  ASSERT_FALSE(login.empty());
  ASSERT_FALSE(motDePasse.empty());
  std::set<TVoeu> attendus;
  for (const Cardinal v : voeux->NumerosArticlesDEleveNumero(enfant)) {
    const auto& w = voeux->Get(v);
    ASSERT_EQ(w.GenreOrientation, GO::CO_DemandeFamilleT2);
    attendus.insert({Texte(static_cast<Cardinal>(w.GenreOrientation)), Texte(w.Ordre),
                     Ident(b.XiOrientation(), w.NumeroOrientation), Ident(b.XiSpecialite(), w.NumeroSpecialite)});
  }
  ASSERT_EQ(attendus.size(), 2u);
  // The child's level and the catalogue the base opens from it.
  Cardinal niveau = 0;
  for (const Cardinal r : b.XiRelationClasseEleve()->NumerosArticlesDEleveNumero(enfant))
    niveau = b.XiClasse()->Get(b.XiRelationClasseEleve()->Get(r).NumeroClasse).NumeroNiveau;
  ASSERT_NE(niveau, 0u);
  ASSERT_EQ(String(b.XiNiveau()->Get(niveau).Libelle), u"3EME");
  const auto parcours = b.XiRelationOrientationNiveau()->NumerosOrientationsDeNiveauNumero(niveau);
  ASSERT_FALSE(parcours.empty());
  std::map<String, String> libelles;  // path ident -> label
  for (const Cardinal o : parcours) libelles[Ident(b.XiOrientation(), o)] = b.XiOrientation()->Get(o).Libelle;
  Cardinal avecSpecialites = 0, avecEcoles = 0;
  for (const Cardinal o : parcours) {
    if (!avecSpecialites && !b.XiSpecialite()->NumerosArticlesDOrientationNumero(o).empty()) avecSpecialites = o;
    if (!avecEcoles && b.XiSpecialite()->NumerosArticlesDOrientationNumero(o).empty() &&
        !b.XiRelationOrientationEtablissement()->NumerosEtablissementsDOrientationNumero(o).empty())
      avecEcoles = o;
  }
  ASSERT_NE(avecSpecialites, 0u);
  ASSERT_NE(avecEcoles, 0u);

  const auto requeteEleve = [&](Cardinal AEleve) {
    return u"<PageOrientations><Eleve N=\"" + Ident(b.XiEleve(), AEleve) + u"\"/></PageOrientations>";
  };
  const auto requeteListe = [&](int AGenre, const String& AIdent) {
    return u"<PageListeOrientations><Ressource G=\"" + Texte(static_cast<Cardinal>(AGenre)) + u"\" N=\"" + AIdent +
           u"\"/></PageListeOrientations>";
  };
  TAppel page, etranger, liste, specialites, ecoles;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    n.Authentifier(challenge, motDePasse);
    page = n.Appeler(u"PageOrientations", requeteEleve(enfant));
    etranger = n.Appeler(u"PageOrientations", requeteEleve(autre));
    liste = n.Appeler(u"PageListeOrientations", requeteListe(6, Ident(b.XiNiveau(), niveau)));
    specialites = n.Appeler(u"PageListeOrientations", requeteListe(7, Ident(b.XiOrientation(), avecSpecialites)));
    ecoles = n.Appeler(u"PageListeOrientations", requeteListe(7, Ident(b.XiOrientation(), avecEcoles)));
  }));

  {
    platform::DocumentXml d;
    d.Charger(page.Xml);
    const auto r = d.Racine();
    ASSERT_EQ(r.Nom(), u"PageOrientationsReponse") << platform::U8(page.Xml.substr(0, 300));
    EXPECT_TRUE(r.Enfant(u"Message").EstNul()) << platform::U8(page.Xml.substr(0, 600));
    EXPECT_EQ(r.Enfant(u"Affichage").AttributOu(u"G", u""), u"1") << "the first entry is open";
    EXPECT_EQ(r.Enfant(u"AvecSaisieT2").Texte(), u"true");
    std::set<TVoeu> lus;
    for (const auto& v : r.Enfants(u"OrientationEleve"))
      lus.insert({v.AttributOu(u"G", u""), v.Enfant(u"Ordre").Texte(), v.Enfant(u"Orientation").AttributOu(u"N", u""),
                  v.Enfant(u"Specialite").EstNul() ? String() : v.Enfant(u"Specialite").AttributOu(u"N", u"")});
    EXPECT_EQ(lus, attendus) << platform::U8(page.Xml);
    // The level's catalogue for the entry: one string per open path, label then ident.
    std::set<String> catalogue;
    for (const auto& o : r.Enfants(u"Orientations")) {
      const String s = o.Texte();
      catalogue.insert(s.substr(0, s.find(u'\u00B5')));
    }
    std::set<String> attendu;
    for (const auto& [ident, libelle] : libelles) attendu.insert(libelle);
    EXPECT_EQ(catalogue, attendu) << platform::U8(page.Xml);
  }
  {
    platform::DocumentXml d;
    d.Charger(etranger.Xml);
    std::vector<String> noms;
    for (const auto& n : d.Racine().Enfants()) noms.push_back(n.Nom());
    EXPECT_EQ(noms, std::vector<String>{u"Chrono"}) << platform::U8(etranger.Xml);
  }
  // The catalogue's lists: genre and resources, ident -> label.
  const auto lire = [](const TAppel& AAppel, const char16_t* AGenre) {
    platform::DocumentXml d;
    d.Charger(AAppel.Xml);
    const auto l = d.Racine().Enfant(u"ListeRessources");
    EXPECT_EQ(l.AttributOu(u"G", u""), AGenre) << platform::U8(AAppel.Xml.substr(0, 600));
    std::map<String, String> r;
    for (const auto& o : l.Enfants(u"Ressource")) {
      r[o.AttributOu(u"N", u"")] = o.AttributOu(u"L", u"");
      // A school comes with its place.
      if (String(AGenre) == u"10") {
        EXPECT_FALSE(o.Enfant(u"Ville").EstNul()) << platform::U8(AAppel.Xml);
      }
    }
    return r;
  };
  EXPECT_EQ(lire(liste, u"7"), libelles) << platform::U8(liste.Xml);
  std::map<String, String> attendu;
  for (const Cardinal s : b.XiSpecialite()->NumerosArticlesDOrientationNumero(avecSpecialites))
    attendu[Ident(b.XiSpecialite(), s)] = b.XiSpecialite()->Get(s).Libelle;
  EXPECT_EQ(lire(specialites, u"8"), attendu) << platform::U8(specialites.Xml);
  attendu.clear();
  for (const Cardinal e : b.XiRelationOrientationEtablissement()->NumerosEtablissementsDOrientationNumero(avecEcoles))
    attendu[Ident(b.XiEtablissement(), e)] = b.XiEtablissement()->Get(e).Nom;
  EXPECT_EQ(lire(ecoles, u"10"), attendu) << platform::U8(ecoles.Xml);
}

}  // namespace
}  // namespace tests::route::route_orientations_test
