#include "business/people/VlqAutorisationPersonnel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "business/people/EssaiBasePeople_test.h"
#include "model/shared/TableQdr_Personnel.h"
#include "platform/Texte.h"

namespace business::people::vlq_autorisation_personnel_test {
namespace {

namespace sh = model::shared;
using essai::Ligne;
using sh::TypeModeConnectionPersonnel;
using sh::TypeRubriqueAutorisation;

// The element's twelve flags by their offset in the stored element.
bool& Octet(TypeRubriqueAutorisation& R, int AOffset) {
  auto& a = R.AutAbsence;
  auto& v = R.AutVieEtablissement;
  bool* champs[] = {&R.SaisieAutorisee,
                    &a.AutoriserSaisie_Absence,
                    &a.ModifierMotifs_Absence,
                    &a.AutoriserSaisie_AbsenceRepas,
                    &a.AutoriserSaisie_AbsenceInternat,
                    &a.AutoriserSaisie_FeuilleAppel,
                    &a.SaisieSimplifiee_FeuilleAppel,
                    &a.AutoriserEnvoi_Courrier,
                    &a.AutoriserEnvoi_SMS,
                    &v.ConsulterActualites,
                    &v.ConsulterAgenda,
                    &v.ConsulterMenus};
  return *champs[AOffset];
}

TypeRubriqueAutorisation Element(std::initializer_list<int> AOffsets) {
  TypeRubriqueAutorisation r;
  for (int o : AOffsets) Octet(r, o) = true;
  return r;
}

TypeRubriqueAutorisation Plein() { return Element({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }

class Autorisations : public essai::TFixtureBase {
 protected:
  // A profile with these elements, whatever the table's defaults.
  Cardinal Profil(const String& ALibelle, const TypeRubriqueAutorisation& AWeb,
                  const TypeRubriqueAutorisation& ABureau = {}) {
    return Ligne(Base->XiAutorisationPersonnel(), [&](sh::TypeAutorisationPersonnel& p) {
      p.Libelle = sh::TypeChaineCourte30(ALibelle);
      p.Autorisations[TypeModeConnectionPersonnel::MCP_Net] = AWeb;
      p.Autorisations[TypeModeConnectionPersonnel::MCP_Velmare] = ABureau;
    });
  }
  Cardinal Personnel(Cardinal AProfil) {
    return Ligne(Base->XiPersonnel(), [&](sh::TypePersonnel& p) {
      p.Nom = u"P" + core::String(1, char16_t(u'A' + Base->XiPersonnel()->NombreArticles()));
      p.NumeroAutorisation = AProfil;
    });
  }
};

TEST_F(Autorisations, AProfileIsEmptyWhenNoneOfTheCountingRightsIsGranted) {
  const int kComptent[] = {1, 5, 7, 8, 9, 10, 11};
  for (int o = 0; o < 12; ++o) {
    const Cardinal p = Profil(u"seul " + core::String(1, char16_t(u'a' + o)), Element({o}), Plein());
    const bool compte = std::find(std::begin(kComptent), std::end(kComptent), o) != std::end(kComptent);
    EXPECT_EQ(TAutorisationPersonnel::LeProfilDAutorisationEstVide(p, TypeModeConnectionPersonnel::MCP_Net), !compte)
        << "offset " << o;
    EXPECT_FALSE(TAutorisationPersonnel::LeProfilDAutorisationEstVide(p, TypeModeConnectionPersonnel::MCP_Velmare));
  }
  const Cardinal saisieEtMotifs = Profil(u"saisie et motifs", Element({0, 2}));
  EXPECT_TRUE(
      TAutorisationPersonnel::LeProfilDAutorisationEstVide(saisieEtMotifs, TypeModeConnectionPersonnel::MCP_Net));
  const Cardinal menus = Profil(u"menus", Element({11}));
  EXPECT_FALSE(TAutorisationPersonnel::LeProfilDAutorisationEstVide(menus, TypeModeConnectionPersonnel::MCP_Net));
  EXPECT_FALSE(TAutorisationPersonnel::LeProfilDAutorisationEstVide(999, TypeModeConnectionPersonnel::MCP_Net));
}

TEST_F(Autorisations, EachWebRightReadsItsOwnOffsetOfTheWebElementOnly) {
  using T = TAutorisationPersonnel;
  bool (*const kDroits[])(Cardinal) = {&T::LaPersonneEstAutoriseeASaisir,
                                       &T::LaPersonneEstAutoriseeASaisirGrilleAbsence,
                                       &T::LaPersonneEstAutoriseeAModifierMotifs,
                                       &T::LaPersonneEstAutoriseeAModifierAbsencesRepas,
                                       &T::LaPersonneEstAutoriseeAModifierAbsencesInternat,
                                       &T::LaPersonneEstAutoriseeASaisirFeuilleAppel,
                                       &T::LaPersonneEstLimiteeEnSaisieSimplifieeDAbsence,
                                       &T::LaPersonneEstAutoriseeAEnvoyerCourrier,
                                       &T::LaPersonneEstAutoriseeAEnvoyerSMS,
                                       &T::LaPersonneEstAutoriseeAConsulterActualites,
                                       &T::LaPersonneEstAutoriseeAConsulterAgenda,
                                       &T::LaPersonneEstAutoriseeAConsulterMenus};
  for (int o = 0; o < 12; ++o) {
    // Every desktop right granted: only the web element may answer.
    const Cardinal personne = Personnel(Profil(u"web " + core::String(1, char16_t(u'a' + o)), Element({o}), Plein()));
    for (int d = 0; d < 12; ++d) EXPECT_EQ(kDroits[d](personne), d == o) << "right " << d << ", offset " << o;
  }
  // A missing staff member, or one whose profile is missing: false.
  const Cardinal sansProfil = Personnel(0);
  for (auto droit : kDroits) {
    EXPECT_FALSE(droit(999));
    EXPECT_FALSE(droit(sansProfil));
  }
}

TEST_F(Autorisations, ABuiltInOrUsedProfileCannotBeDeletedAndTheLabelMustMatchExactly) {
  auto* t = Base->XiAutorisationPersonnel();
  const Cardinal integre = Profil(u"Profil 1", {});
  t->AjouterPreExistants(integre);
  const Cardinal utilise = Profil(u"Surveillants", {});
  const Cardinal libre = Profil(u"Libre", {});
  Personnel(utilise);
  EXPECT_TRUE(TAutorisationPersonnel::SuppressionArticleImpossible(integre));
  EXPECT_FALSE(TAutorisationPersonnel::ArticleReference(integre));
  EXPECT_TRUE(TAutorisationPersonnel::SuppressionArticleImpossible(utilise));
  EXPECT_TRUE(TAutorisationPersonnel::ArticleReference(utilise));
  EXPECT_FALSE(TAutorisationPersonnel::SuppressionArticleImpossible(libre));
  EXPECT_FALSE(TAutorisationPersonnel::ArticleReference(999));

  EXPECT_EQ(TAutorisationPersonnel::StrLibelle(utilise), u"Surveillants");
  EXPECT_EQ(TAutorisationPersonnel::StrLibelle(999), u"");
  EXPECT_EQ(TAutorisationPersonnel::StrInfos(utilise), u"");
  EXPECT_EQ(TAutorisationPersonnel::StrInfos(t->Get(utilise)), u"");

  struct Cas {
    const char16_t* Libelle;
    Cardinal Attendu;
  } const cas[] = {{u"Surveillants", utilise}, {u"surveillants", 0}, {u"SURVEILLANTS", 0},
                   {u"Surveillants ", 0},      {u"Surveillant", 0},  {u"Libre", libre}};
  for (const auto& c : cas) {
    sh::TypeAutorisationPersonnel cle;
    cle.Libelle = sh::TypeChaineCourte30(c.Libelle);
    EXPECT_EQ(TAutorisationPersonnel::GetArticleNumero(cle), c.Attendu) << platform::U8(c.Libelle);
    EXPECT_EQ(TAutorisationPersonnel::GetArticleNumero(0, cle), c.Attendu) << platform::U8(c.Libelle);
  }
}

}  // namespace
}  // namespace business::people::vlq_autorisation_personnel_test
