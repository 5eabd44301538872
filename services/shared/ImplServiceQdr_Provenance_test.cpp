// The students' and teachers' lists: origins, boarding and exit regimes,
// teacher and student statuses. Their deletions re-point the rows naming
// them through the people's services (fakes that change the rows as the
// real ones would), all or nothing.
#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "services/shared/EssaiListes_test.h"

namespace services::shared::essai::impl_service_qdr_provenance_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using model::shared::TypeOrigineCreationStatutProfesseur;
using model::shared::TypeStatutProfesseur;
using OOT = objectdb::TypeOptionOperationTableau;
using as::TypeGenreAnnee;

TEST_F(TEssaiListes, DeletingAnOriginReachesItsStudentsAllOrNothing) {
  Cardinal origine = 0, autre = 0;
  Provenances->Creer(u"COLLEGE", origine);
  Provenances->Creer(u"LYCEE", autre);
  const auto de = [&](Cardinal p) { return Eleve([&](as::TypeEleve& e) { e.NumeroProvenance = p; }); };
  const Cardinal a = de(origine), b = de(origine), c = de(origine), d = de(autre);
  auto& eleves = Faux.Recenser<mc::IServiceEleve>();
  const auto provenance = [&](Cardinal e) { return Base->XiEleve()->Get(e).NumeroProvenance; };

  eleves.Reaction = Affecter(Base->XiEleve(), &as::TypeEleve::NumeroProvenance, c);
  EXPECT_ANY_THROW(Provenances->Supprimer(origine));
  EXPECT_TRUE(Base->XiProvenance()->Existe(origine));
  for (const Cardinal e : {a, b, c}) EXPECT_EQ(provenance(e), origine) << "rolled back";
  EXPECT_FALSE(Net.EnTransaction());

  Faux.Journal.clear();
  eleves.Reaction = Affecter(Base->XiEleve(), &as::TypeEleve::NumeroProvenance);
  Provenances->Supprimer(origine);
  EXPECT_FALSE(Base->XiProvenance()->Existe(origine));
  for (const Cardinal e : {a, b, c}) EXPECT_EQ(provenance(e), 0u);
  EXPECT_EQ(provenance(d), autre);
  EXPECT_THAT(Faux.Journal, ElementsAre("Eleve.ModifierProvenanceTableau([" + N(a) + "," + N(b) + "," + N(c) + "],0,_)"));
  EXPECT_ANY_THROW(Provenances->Supprimer(origine));
  EXPECT_ANY_THROW(Provenances->Supprimer(0));

  Faux.Journal.clear();
  Provenances->Supprimer(autre);
  EXPECT_THAT(Faux.Journal, ElementsAre("Eleve.ModifierProvenanceTableau([" + N(d) + "],0,_)"));
}

TEST_F(TEssaiListes, AnUnusedListRowGoesWithoutAnyServiceCall) {
  Cardinal p = 0, r = 0, s = 0;
  Provenances->Creer(u"SEUL", p);
  ASSERT_TRUE(
      core::essai::SansErreur(Regimes->Creer(u"EXTERNE", Contrat<mc::TypeRepasEleve>(sh::TypeRepasEleve{}), false, r)));
  ASSERT_TRUE(core::essai::SansErreur(StatutsEleve->Creer(u"SCOLAIRE", s)));
  // No student service is listed: an empty cascade must not need it.
  Provenances->Supprimer(p);
  EXPECT_FALSE(Regimes->Supprimer(r));
  EXPECT_FALSE(StatutsEleve->Supprimer(s));
  EXPECT_FALSE(Base->XiProvenance()->Existe(p));
  EXPECT_FALSE(Base->XiRegimeEleve()->Existe(r));
  EXPECT_FALSE(Base->XiStatutEleve()->Existe(s));
}

TEST_F(TEssaiListes, FixedFieldsKeepTheirFirstCharacters) {
  Cardinal p = 0;
  Provenances->Creer(String(50, u'L'), p);
  Provenances->ModifierLibelleCourt(p, u"COURT-TROP-LONG");
  Provenances->ModifierCodeSconet(p, u"AB");
  const auto& ligne = Base->XiProvenance()->Get(p);
  EXPECT_EQ(String(ligne.LibelleLong), String(40, u'L'));
  EXPECT_EQ(String(ligne.LibelleCourt), u"COURT-TROP");
  EXPECT_EQ(String(ligne.CodeSconet), u"A");

  Cardinal s = 0;
  ASSERT_TRUE(core::essai::SansErreur(StatutsEleve->Creer(u"X", s)));
  ASSERT_TRUE(core::essai::SansErreur(StatutsEleve->ModifierCodeSconet(s, u"ABC")));
  EXPECT_EQ(String(Base->XiStatutEleve()->Get(s).CodeSconet), u"AB");

  Cardinal t = 0;
  Statuts->Creer(String(60, u'S'), mc::TypeStatutProfesseur{}, mc::TypeOrigineCreationStatutProfesseur{}, t);
  EXPECT_EQ(String(Base->XiStatut()->Get(t).Libelle), String(50, u'S'));

  Cardinal rs = 0;
  RegimesSortie->Creer(u"LIBRE", String(300, u'd'), rs);
  EXPECT_EQ(String(Base->XiRegimeSortie()->Get(rs).Code), u"LIB");
  EXPECT_EQ(String(Base->XiRegimeSortie()->Get(rs).Description), String(255, u'd'));
  EXPECT_ANY_THROW(Provenances->ModifierCodeSconet(p + 100, u"A"));
}

TEST_F(TEssaiListes, ARegimeIsTakenOffBothYearsInOneCall) {
  Cardinal demi = 0;
  using G = model::params::TypeGenreRepasEleve;
  EXPECT_FALSE(Regimes->Creer(u"DEMI-PENSIONNAIRE", Contrat<mc::TypeRepasEleve>(sh::TypeRepasEleve{G::RepasMidi}),
                              false, demi));
  EXPECT_EQ(Base->XiRegimeEleve()->Get(demi).GenreRegime, sh::TypeRepasEleve{G::RepasMidi});
  EXPECT_FALSE(Regimes->ModifierInternat(demi, true));
  EXPECT_TRUE(Base->XiRegimeEleve()->Get(demi).Internat);
  EXPECT_FALSE(Regimes->ModifierGenre(demi, Contrat<mc::TypeRepasEleve>(sh::TypeRepasEleve{G::RepasMidi, G::RepasSoir})));
  EXPECT_EQ(Base->XiRegimeEleve()->Get(demi).GenreRegime, (sh::TypeRepasEleve{G::RepasMidi, G::RepasSoir}));
  const Cardinal avant = Eleve([&](as::TypeEleve& e) { e.InfoAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegime = demi; });
  const Cardinal maintenant = Eleve([&](as::TypeEleve& e) { e.InfoAnnees[TypeGenreAnnee::IA_Encours].NumeroRegime = demi; });
  Eleve([](as::TypeEleve&) {});
  Faux.Recenser<mc::IServiceEleve>().Reaction = [&](const std::string&, void* const* A) {
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
      auto e = Base->XiEleve()->Get(n);
      for (const auto g : {TypeGenreAnnee::IA_Precedente, TypeGenreAnnee::IA_Encours}) e.InfoAnnees[g].NumeroRegime = 0;
      Base->XiEleve()->ModifierCS(n, e);
    }
  };
  EXPECT_FALSE(Regimes->Supprimer(demi));
  EXPECT_THAT(Faux.Journal, ElementsAre("Eleve.ModifierRegimeTableau([" + N(avant) + "," + N(maintenant) + "],0,_)"));
  EXPECT_FALSE(Base->XiRegimeEleve()->Existe(demi));
}

TEST_F(TEssaiListes, AStudentStatusIsClearedYearByYearOneStudentAtATime) {
  Cardinal statut = 0;
  ASSERT_TRUE(core::essai::SansErreur(StatutsEleve->Creer(u"APPRENTI", statut)));
  const auto annee = [&](TypeGenreAnnee g) {
    return Eleve([&](as::TypeEleve& e) { e.InfoAnnees[g].NumeroStatutEleve = statut; });
  };
  const Cardinal avant = annee(TypeGenreAnnee::IA_Precedente), encours = annee(TypeGenreAnnee::IA_Encours);
  const Cardinal deux = Eleve([&](as::TypeEleve& e) {
    e.InfoAnnees[TypeGenreAnnee::IA_Precedente].NumeroStatutEleve = statut;
    e.InfoAnnees[TypeGenreAnnee::IA_Encours].NumeroStatutEleve = statut;
  });
  std::vector<std::pair<Cardinal, int>> appels;
  Faux.Recenser<mc::IServiceEleve>().Reaction = [&](const std::string& AOp, void* const* A) {
    ASSERT_EQ(AOp, "ModifierStatut");
    const Cardinal n = *static_cast<const Cardinal*>(A[1]);
    const auto g = *static_cast<const TypeGenreAnnee*>(A[2]);
    appels.emplace_back(n, static_cast<int>(g));
    auto e = Base->XiEleve()->Get(n);
    e.InfoAnnees[g].NumeroStatutEleve = *static_cast<const Cardinal*>(A[3]);
    Base->XiEleve()->ModifierCS(n, e);
  };
  EXPECT_FALSE(StatutsEleve->Supprimer(statut));
  EXPECT_THAT(appels, ElementsAre(std::pair{avant, 0}, std::pair{deux, 0}, std::pair{encours, 1}, std::pair{deux, 1}));
  for (const Cardinal e : {avant, encours, deux})
    for (const auto g : {TypeGenreAnnee::IA_Precedente, TypeGenreAnnee::IA_Encours})
      EXPECT_EQ(Base->XiEleve()->Get(e).InfoAnnees[g].NumeroStatutEleve, 0u);
  EXPECT_FALSE(Base->XiStatutEleve()->Existe(statut));
}

TEST_F(TEssaiListes, ATeacherStatusGivesWayToTheBuiltInDefinitiveOne) {
  Cardinal definitif = 0, vacataire = 0;
  Statuts->Creer(u"TITULAIRE", Enumere<mc::TypeStatutProfesseur>(TypeStatutProfesseur::STP_Definitif),
                 Enumere<mc::TypeOrigineCreationStatutProfesseur>(TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif),
                 definitif);
  Base->XiStatut()->AjouterPreExistants(definitif);
  Statuts->Creer(u"VACATAIRE", Enumere<mc::TypeStatutProfesseur>(TypeStatutProfesseur::STP_Provisoire),
                 Enumere<mc::TypeOrigineCreationStatutProfesseur>(TypeOrigineCreationStatutProfesseur::OCST_Utilisateur),
                 vacataire);
  const Cardinal p = Professeur([&](sh::TypeProfesseur& x) { x.NumeroStatut = vacataire; });
  const Cardinal q = Professeur([&](sh::TypeProfesseur& x) { x.NumeroStatut = definitif; });
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = Affecter(Base->XiProfesseur(), &sh::TypeProfesseur::NumeroStatut);

  // The built-in rows refuse every change, before anything is written.
  EXPECT_ANY_THROW(Statuts->ModifierLibelle(definitif, u"X"));
  EXPECT_ANY_THROW(Statuts->ModifierStatut(definitif, mc::TypeStatutProfesseur{}));
  EXPECT_ANY_THROW(Statuts->Supprimer(definitif));
  EXPECT_EQ(String(Base->XiStatut()->Get(definitif).Libelle), u"TITULAIRE");
  EXPECT_THAT(Faux.Journal, IsEmpty());

  Statuts->ModifierStatut(vacataire, Enumere<mc::TypeStatutProfesseur>(TypeStatutProfesseur::STP_Aucun));
  EXPECT_EQ(Base->XiStatut()->Get(vacataire).Statut, TypeStatutProfesseur::STP_Aucun);
  Statuts->Supprimer(vacataire);
  EXPECT_THAT(Faux.Journal, ElementsAre("Professeur.ModifierStatutTableau([" + N(p) + "]," + N(definitif) + ",_)"));
  EXPECT_EQ(Base->XiProfesseur()->Get(p).NumeroStatut, definitif);
  EXPECT_EQ(Base->XiProfesseur()->Get(q).NumeroStatut, definitif);
  EXPECT_FALSE(Base->XiStatut()->Existe(vacataire));
}

TEST_F(TEssaiListes, TheEmptyExitRegimeStaysAndArraysRecordOnlyFailures) {
  Cardinal vide = 0, libre = 0, autre = 0;
  RegimesSortie->Creer(u"", u"", vide);
  Base->XiRegimeSortie()->SetNumeroArticleVide(vide);
  RegimesSortie->Creer(u"LIB", u"libre", libre);
  RegimesSortie->Creer(u"AUT", u"autorise", autre);
  EXPECT_ANY_THROW(RegimesSortie->ModifierCode(vide, u"X"));
  EXPECT_ANY_THROW(RegimesSortie->ModifierDescription(vide, u"X"));
  RegimesSortie->ModifierDescription(libre, u"sortie libre");
  EXPECT_EQ(String(Base->XiRegimeSortie()->Get(libre).Description), u"sortie libre");
  const auto r = RegimesSortie->SupprimerTableau({libre, vide, 999, autre}, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(vide, 999u));
  EXPECT_TRUE(Base->XiRegimeSortie()->Existe(vide));
  EXPECT_FALSE(Base->XiRegimeSortie()->Existe(libre));
  EXPECT_FALSE(Base->XiRegimeSortie()->Existe(autre));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_provenance_test
