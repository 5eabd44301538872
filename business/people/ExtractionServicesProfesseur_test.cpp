#include "business/people/ExtractionServicesProfesseur.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "business/people/EssaiBasePeople_test.h"
#include "platform/Texte.h"

namespace business::people::extraction_services_test {

using essai::Groupe;
using essai::Ligne;
using model::assessment::TypeGenreService;
using model::assessment::TypeService;

// A school where teacher T has: a subject service in 3A attached to another
// teacher's service in 3D; a sub-service under another teacher's service in
// 3B; a part service in 3C of a group service of group G. 3F has T for main
// teacher; 3E is another teacher's alone.
class ExtractionServices : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    T = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"T"; });
    Autre = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"AUTRE"; });
    // The empty class every base holds, first of the visible classes' walk,
    // which skips it.
    Ligne(Base->XiClasse(), [](TypeClasse_& c) {
      c.Visible = true;
      c.EstExtrait = true;
    });
    for (const char16_t* nom : {u"3A", u"3B", u"3C", u"3D", u"3E", u"3F"}) Classes[nom] = Classe(nom);
    G = Groupe(*Base, u"G");
    auto* classes = Base->XiClasse();
    TypeClasse_ f = classes->Get(Classes[u"3F"]);
    f.NumeroProfPrincipal = T;
    classes->ModifierArticle(Classes[u"3F"], f);

    Rattachement = Matiere(Classes[u"3D"], 0, Autre);
    SonService = Matiere(Classes[u"3A"], 0, T, Rattachement);
    PereAutre = Matiere(Classes[u"3B"], 0, Autre);
    SousService = Ligne(Base->XiService(), [&](TypeService& s) {
      s.GenreService = TypeGenreService::GS_SousMatiere;
      s.NumeroClasse = Classes[u"3B"];
      s.NumeroProfesseur = T;
      s.IdentServicePere = Base->XiService()->NumeroEnIdent(PereAutre);
    });
    ServiceGroupe = Matiere(0, G, T);
    Partie = Ligne(Base->XiService(), [&](TypeService& s) {
      s.GenreService = TypeGenreService::GS_Matiere;
      s.NumeroClasse = Classes[u"3C"];
      s.NumeroGroupe = G;
      s.NumeroProfesseur = T;
      s.IdentServicePere = Base->XiService()->NumeroEnIdent(ServiceGroupe);
    });
    Etranger = Matiere(Classes[u"3E"], 0, Autre);
    DeLaClassePrincipale = Matiere(Classes[u"3F"], 0, Autre);
    VoisinEn3A = Matiere(Classes[u"3A"], 0, Autre);
  }
  using TypeClasse_ = model::assessment::TypeClasse;

  // A subject service, its own father, attached to ARattache when given.
  Cardinal Matiere(Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur, Cardinal ARattache = 0) {
    return Ligne(Base->XiService(), [&](TypeService& s) {
      s.GenreService = TypeGenreService::GS_Matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = AProfesseur;
      s.IdentServicePere = s.Ident;
      s.IdentServiceRattachement = ARattache ? Base->XiService()->NumeroEnIdent(ARattache) : 0;
    });
  }
  bool ServiceVisible(Cardinal n) { return Base->XiService()->Get(n).Visible; }
  bool ClasseVisible(const char16_t* ANom) { return Base->XiClasse()->Get(Classes[ANom]).Visible; }
  std::set<Cardinal> ServicesVisibles() {
    std::set<Cardinal> r;
    for (Cardinal n : {Rattachement, SonService, PereAutre, SousService, ServiceGroupe, Partie, Etranger,
                       DeLaClassePrincipale, VoisinEn3A})
      if (ServiceVisible(n)) r.insert(n);
    return r;
  }

  Cardinal T = 0, Autre = 0, G = 0;
  std::map<std::u16string, Cardinal> Classes;
  Cardinal Rattachement = 0, SonService = 0, PereAutre = 0, SousService = 0, ServiceGroupe = 0, Partie = 0,
           Etranger = 0, DeLaClassePrincipale = 0, VoisinEn3A = 0;
};

TEST_F(ExtractionServices, TheTeachersServicesShowWithTheirClassesGroupsFathersAndAttachments) {
  // Marks left by an earlier extraction are cleared first.
  for (Cardinal n : {Etranger, VoisinEn3A}) {
    TypeService s = Base->XiService()->Get(n);
    s.Visible = true;
    Base->XiService()->ModifierArticle(n, s);
  }
  Base->XiService()->AccederParNumero(Etranger);
  ExtraireServicesDuProfesseur(T, false, false);
  EXPECT_EQ(ServicesVisibles(),
            (std::set<Cardinal>{Rattachement, SonService, PereAutre, SousService, ServiceGroupe, Partie}));
  for (const char16_t* c : {u"3A", u"3B", u"3C", u"3D"}) EXPECT_TRUE(ClasseVisible(c)) << platform::U8(String(c));
  for (const char16_t* c : {u"3E", u"3F"}) EXPECT_FALSE(ClasseVisible(c)) << platform::U8(String(c));
  EXPECT_TRUE(Base->XiClasse()->Get(Classes[u"3A"]).EstExtrait) << "a shown class is prepared";
  EXPECT_TRUE(Base->XiGroupe()->Get(G).Visible);
  EXPECT_EQ(Base->XiService()->NumArticleCourant, Etranger) << "the service table is left where it was";
}

TEST_F(ExtractionServices, MainTeacherAndExtractedClassesAddEveryServiceOfThoseClasses) {
  ExtraireServicesDuProfesseur(T, true, false);
  EXPECT_TRUE(ServiceVisible(DeLaClassePrincipale));
  EXPECT_TRUE(ClasseVisible(u"3F"));
  EXPECT_FALSE(ServiceVisible(VoisinEn3A));

  ExtraireServicesDuProfesseur(T, false, true);
  EXPECT_FALSE(ServiceVisible(DeLaClassePrincipale)) << "the previous extraction's marks are gone";
  EXPECT_TRUE(ServiceVisible(VoisinEn3A)) << "3A is visible, so all its services show";
  EXPECT_FALSE(ServiceVisible(Etranger));
}

TEST_F(ExtractionServices, AnAttachmentLoopEndsAndAnUnknownTeacherShowsNothing) {
  TypeService r = Base->XiService()->Get(Rattachement);
  r.IdentServiceRattachement = Base->XiService()->NumeroEnIdent(SonService);
  Base->XiService()->ModifierArticle(Rattachement, r);
  ExtraireServicesDuProfesseur(T, false, false);
  EXPECT_TRUE(ServiceVisible(Rattachement));

  ExtraireServicesDuProfesseur(0, true, false);
  EXPECT_TRUE(ServicesVisibles().empty());
  EXPECT_FALSE(ClasseVisible(u"3A"));
}

}  // namespace business::people::extraction_services_test
