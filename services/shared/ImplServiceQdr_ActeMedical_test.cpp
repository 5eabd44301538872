// The medical services: acts, medical files and medical information. Their
// deletions reach the infirmary visits and the students through fakes of
// those services (changing the rows as the real ones would) and the file
// links through the real link service, all or nothing.
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/Type_GenreInfoMedicale.h"
#include "model/shared/Type_OrigineCreationInfoMedicale.h"
#include "services/shared/EssaiDossiers_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared::essai::impl_service_qdr_acte_medical_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using model::shared::TypeGenreInfoMedicale;
using model::shared::TypeOrigineCreationInfoMedicale;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

inline std::string N(Cardinal A) { return std::to_string(A); }

class TEssaiMedical : public TEssaiDossiers {
 protected:
  // A visit of a student of its own: a visit needs its student.
  Cardinal Passage(Cardinal AActe) {
    const Cardinal eleve = Eleve([](as::TypeEleve&) {});
    return Ligne(Base->XiPassageInfirmerie(), [&](sl::TypePassageInfirmerie& p) {
      p.NumeroEleve = eleve;
      p.NumeroActeMedical = AActe;
    });
  }
  Cardinal ActeDe(Cardinal APassage) { return Base->XiPassageInfirmerie()->Get(APassage).NumeroActeMedical; }
  Cardinal Info(TypeGenreInfoMedicale AType, const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_FALSE(Infos->Creer(Enumere<mc::TypeGenreInfoMedicale>(AType), ALibelle, false, n));
    return n;
  }
  Cardinal Lien(Cardinal ADossier, Cardinal AInfo) {
    Cardinal n = 0;
    EXPECT_FALSE(Liens->Creer(ADossier, AInfo, n));
    return n;
  }
  TCardinalDynArray LiensDe(Cardinal ADossier) {
    return Base->XiRelationDossierInfoMedical()->NumerosArticlesDeDossierMedicalNumero(ADossier);
  }
};

TEST_F(TEssaiMedical, DeletingAnActTakesItOffItsVisitsInOneTransaction) {
  const Cardinal acte = Acte(u"Pansement"), autre = Acte(u"Repos");
  const Cardinal a = Passage(acte), b = Passage(acte), c = Passage(autre);
  auto& passages = Faux.Recenser<mc::IServicePassageInfirmerie>();

  // The second visit refuses: the first one's change is undone too.
  passages.Reaction = Affecter(Base->XiPassageInfirmerie(), &sl::TypePassageInfirmerie::NumeroActeMedical, b);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Actes->Supprimer(acte), u"it raises"); }), HasSubstr("refused"));
  EXPECT_TRUE(Base->XiActeMedical()->Existe(acte));
  EXPECT_EQ(ActeDe(a), acte);
  EXPECT_EQ(ActeDe(b), acte);
  EXPECT_FALSE(Net.EnTransaction());

  Faux.Journal.clear();
  passages.Reaction = Affecter(Base->XiPassageInfirmerie(), &sl::TypePassageInfirmerie::NumeroActeMedical);
  EXPECT_FALSE(Actes->Supprimer(acte));
  EXPECT_THAT(Faux.Journal, ElementsAre("PassageInfirmerie.ModifierActeMedical(" + N(a) + ",0)",
                                        "PassageInfirmerie.ModifierActeMedical(" + N(b) + ",0)"));
  EXPECT_FALSE(Base->XiActeMedical()->Existe(acte));
  EXPECT_EQ(ActeDe(a), 0u);
  EXPECT_EQ(ActeDe(b), 0u);
  EXPECT_EQ(ActeDe(c), autre);
  EXPECT_ANY_THROW(core::IgnorerResultat(Actes->Supprimer(acte), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Actes->Supprimer(0), u"it raises"));
}

TEST_F(TEssaiMedical, AnActUsedByAVisitNeedsTheVisitServiceAndStaysWithoutIt) {
  const Cardinal acte = Acte(u"Pansement");
  const Cardinal p = Passage(acte);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Actes->Supprimer(acte), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_TRUE(Base->XiActeMedical()->Existe(acte));
  EXPECT_EQ(ActeDe(p), acte);
  EXPECT_FALSE(Net.EnTransaction());
  // An unused act needs no service.
  const Cardinal seul = Acte(u"Glace");
  EXPECT_FALSE(Actes->Supprimer(seul));
  EXPECT_FALSE(Base->XiActeMedical()->Existe(seul));
}

TEST_F(TEssaiMedical, AnActLabelIsCutTo40AndStaysUnique) {
  const Cardinal a = Acte(String(45, u'A'));
  EXPECT_EQ(String(Base->XiActeMedical()->Get(a).Libelle), String(40, u'A'));
  const Cardinal b = Acte(u"Repos");
  EXPECT_FALSE(Actes->ModifierLibelle(b, String(45, u'B')));
  EXPECT_EQ(String(Base->XiActeMedical()->Get(b).Libelle), String(40, u'B'));
  // Renaming to another act's label is refused by the unique index, and nothing changes.
  EXPECT_ANY_THROW(core::IgnorerResultat(Actes->ModifierLibelle(b, String(40, u'A')), u"it raises"));
  EXPECT_EQ(String(Base->XiActeMedical()->Get(b).Libelle), String(40, u'B'));
  Cardinal c = 0;
  EXPECT_ANY_THROW(core::IgnorerResultat(Actes->Creer(String(41, u'A'), c), u"it raises"));
  EXPECT_EQ(Base->XiActeMedical()->NombreArticles(), 2u);
  EXPECT_ANY_THROW(core::IgnorerResultat(Actes->ModifierLibelle(b + 100, u"X"), u"it raises"));
}

TEST_F(TEssaiMedical, DeletingAMedicalFileClearsItsStudentsAndRemovesItsLinks) {
  Cardinal dossier = 0, autre = 0;
  EXPECT_FALSE(Dossiers->Creer(u"Dr Martin", dossier));
  EXPECT_FALSE(Dossiers->Creer(u"Dr Durand", autre));
  const Cardinal tetanos = Info(TypeGenreInfoMedicale::IFM_Vaccination, u"Tétanos");
  const Cardinal arachide = Info(TypeGenreInfoMedicale::IFM_Allergie, u"Arachide");
  const Cardinal l1 = Lien(dossier, tetanos), l2 = Lien(dossier, arachide), garde = Lien(autre, tetanos);
  const auto de = [&](Cardinal d) { return Eleve([&](as::TypeEleve& e) { e.NumeroDossierMedical = d; }); };
  const Cardinal e1 = de(dossier), e2 = de(dossier), e3 = de(autre);
  const auto dossierDe = [&](Cardinal e) { return Base->XiEleve()->Get(e).NumeroDossierMedical; };
  auto& eleves = Faux.Recenser<mc::IServiceEleve>();

  // A student that refuses undoes the links' deletion too.
  eleves.Reaction = Affecter(Base->XiEleve(), &as::TypeEleve::NumeroDossierMedical, e2);
  EXPECT_ANY_THROW(core::IgnorerResultat(Dossiers->Supprimer(dossier), u"it raises"));
  EXPECT_TRUE(Base->XiDossierMedical()->Existe(dossier));
  EXPECT_THAT(LiensDe(dossier), ElementsAre(l1, l2));
  EXPECT_EQ(dossierDe(e1), dossier);

  Faux.Journal.clear();
  eleves.Reaction = Affecter(Base->XiEleve(), &as::TypeEleve::NumeroDossierMedical);
  EXPECT_FALSE(Dossiers->Supprimer(dossier));
  EXPECT_THAT(Faux.Journal, ElementsAre("Eleve.ModifierDossierMedical(" + N(e1) + ",0)",
                                        "Eleve.ModifierDossierMedical(" + N(e2) + ",0)"));
  EXPECT_FALSE(Base->XiDossierMedical()->Existe(dossier));
  EXPECT_EQ(dossierDe(e1), 0u);
  EXPECT_EQ(dossierDe(e2), 0u);
  EXPECT_EQ(dossierDe(e3), autre);
  EXPECT_THAT(LiensDe(dossier), IsEmpty());
  EXPECT_THAT(Base->XiRelationDossierInfoMedical()->NumerosArticles(), ElementsAre(garde));
  EXPECT_ANY_THROW(core::IgnorerResultat(Dossiers->Supprimer(dossier), u"it raises"));
}

TEST_F(TEssaiMedical, AMedicalFileTakesEachFieldThroughItsOwnOperation) {
  Cardinal d = 0;
  EXPECT_FALSE(Dossiers->Creer(u"Dr Martin", d));
  EXPECT_FALSE(Dossiers->ModifierTelephoneMedecin(d, u"0102030405"));
  EXPECT_FALSE(Dossiers->ModifierHospitalisationAutorise(d, true));
  EXPECT_FALSE(Dossiers->ModifierCommentaire(d, u"asthme"));
  EXPECT_FALSE(Dossiers->ModifierCommentaireParent(d, u"appeler la mère"));
  EXPECT_FALSE(Dossiers->ModifierNomMedecin(d, u"Dr Petit"));
  const auto f = Base->XiDossierMedical()->Get(d);
  EXPECT_EQ(f.NomMedecin, u"Dr Petit");
  EXPECT_EQ(f.TelephoneMedecin, u"0102030405");
  EXPECT_TRUE(f.HospitatlisationAutorise);
  EXPECT_EQ(f.Commentaire, u"asthme");
  EXPECT_EQ(f.CommentaireParent, u"appeler la mère");
  // An unused file goes without any service; a missing one raises.
  EXPECT_FALSE(Dossiers->Supprimer(d));
  EXPECT_ANY_THROW(core::IgnorerResultat(Dossiers->ModifierCommentaire(d, u"x"), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Dossiers->Supprimer(0), u"it raises"));
}

TEST_F(TEssaiMedical, ABuiltInItemIsRefusedAndAUsersItemGoesWithItsLinks) {
  Cardinal dossier = 0;
  EXPECT_FALSE(Dossiers->Creer(u"Dr Martin", dossier));
  const Cardinal predefini = Info(TypeGenreInfoMedicale::IFM_Vaccination, u"Tétanos");
  EXPECT_FALSE(Infos->ModifierOrigineCreation(
      predefini, Enumere<mc::TypeOrigineCreationInfoMedicale>(TypeOrigineCreationInfoMedicale::OCIFM_Pre_Vaccin_Tetanos)));
  Base->XiInfoMedicale()->AjouterPreExistants(predefini);
  const Cardinal lienPredefini = Lien(dossier, predefini);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Infos->Supprimer(predefini), u"it raises"); }), kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Infos->ModifierLibelle(predefini, u"Rougeole"), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Infos->ModifierAlimentaire(predefini, true), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_TRUE(Base->XiInfoMedicale()->Existe(predefini));
  EXPECT_EQ(String(Base->XiInfoMedicale()->Get(predefini).Libelle), u"Tétanos");

  // One label may be a vaccination and an allergy; the user's allergy goes with its link.
  const Cardinal allergie = Info(TypeGenreInfoMedicale::IFM_Allergie, u"Tétanos");
  EXPECT_EQ(Base->XiInfoMedicale()->Get(allergie).OrigineCreation, TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur);
  EXPECT_FALSE(Infos->ModifierAlimentaire(allergie, true));
  EXPECT_TRUE(Base->XiInfoMedicale()->Get(allergie).Alimentaire);
  Lien(dossier, allergie);
  EXPECT_FALSE(Infos->Supprimer(allergie));
  EXPECT_FALSE(Base->XiInfoMedicale()->Existe(allergie));
  EXPECT_THAT(LiensDe(dossier), ElementsAre(lienPredefini));
  EXPECT_ANY_THROW(core::IgnorerResultat(Infos->Supprimer(allergie), u"it raises"));
}

TEST_F(TEssaiMedical, ArrayDeletionsRecordTheRefusedElements) {
  const Cardinal predefini = Info(TypeGenreInfoMedicale::IFM_Vaccination, u"Tétanos");
  Base->XiInfoMedicale()->AjouterPreExistants(predefini);
  const Cardinal a = Info(TypeGenreInfoMedicale::IFM_Restriction, u"Porc");
  const Cardinal b = Info(TypeGenreInfoMedicale::IFM_Restriction, u"Gluten");
  const auto r = Infos->SupprimerTableau({a, predefini, b}, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(Base->XiInfoMedicale()->Existe(a));
  EXPECT_FALSE(Base->XiInfoMedicale()->Existe(b));
  EXPECT_TRUE(Base->XiInfoMedicale()->Existe(predefini));

  const Cardinal x = Acte(u"Glace"), y = Acte(u"Repos");
  EXPECT_FALSE(Actes->SupprimerTableau({x, y}, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  EXPECT_EQ(Base->XiActeMedical()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_acte_medical_test
