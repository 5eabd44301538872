// The disciplinary-file reference services: actors, places and objects.
// Their deletions clear or delete, through fakes of the product services
// (changing the rows as the real ones would), every row naming the deleted
// one, all or nothing.
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "services/shared/EssaiDossiers_test.h"

namespace services::shared::essai::impl_service_qdr_objet_dossier_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

inline std::string N(Cardinal A) { return std::to_string(A); }

class TEssaiReferencesDossier : public TEssaiDossiers {
 protected:
  template <class F>
  Cardinal Dossier(F&& ARemplir) {
    return Ligne(Base->XiDossier(), std::forward<F>(ARemplir));
  }
  sl::TypeDossier LeDossier(Cardinal ANumero) { return Base->XiDossier()->Get(ANumero); }
};

TEST_F(TEssaiReferencesDossier, DeletingAnActorClearsItsFilesAsVictimThenAsWitness) {
  const Cardinal acteur = Acteur(u"Un surveillant"), autre = Acteur(u"Un parent");
  const Cardinal v1 = Dossier([&](sl::TypeDossier& d) { d.NumeroVictime = acteur; });
  const Cardinal v2 = Dossier([&](sl::TypeDossier& d) {
    d.NumeroVictime = acteur;
    d.NumeroTemoin = autre;
  });
  const Cardinal t = Dossier([&](sl::TypeDossier& d) { d.NumeroTemoin = acteur; });
  auto& dossiers = Faux.Recenser<mc::IServiceDossier>();
  dossiers.Reaction = [&](const std::string& AOp, void* const* A) {
    const Cardinal n = *static_cast<const Cardinal*>(A[1]);
    auto d = Base->XiDossier()->Get(n);
    (AOp == "ModifierVictime" ? d.NumeroVictime : d.NumeroTemoin) = *static_cast<const Cardinal*>(A[2]);
    Base->XiDossier()->ModifierCS(n, d);
  };
  EXPECT_FALSE(Acteurs->Supprimer(acteur));
  EXPECT_THAT(Faux.Journal, ElementsAre("Dossier.ModifierVictime(" + N(v1) + ",0)",
                                        "Dossier.ModifierVictime(" + N(v2) + ",0)",
                                        "Dossier.ModifierTemoin(" + N(t) + ",0)"));
  EXPECT_FALSE(Base->XiActeurDossier()->Existe(acteur));
  for (const Cardinal d : {v1, v2, t}) {
    EXPECT_EQ(LeDossier(d).NumeroVictime, 0u);
    EXPECT_NE(LeDossier(d).NumeroTemoin, acteur);
  }
  EXPECT_EQ(LeDossier(v2).NumeroTemoin, autre);
  EXPECT_ANY_THROW(core::IgnorerResultat(Acteurs->Supprimer(acteur), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Acteurs->Supprimer(0), u"it raises"));
}

TEST_F(TEssaiReferencesDossier, AnActorUsedByAFileStaysWhenTheFileServiceIsMissing) {
  const Cardinal acteur = Acteur(u"Un surveillant");
  const Cardinal d = Dossier([&](sl::TypeDossier& x) { x.NumeroTemoin = acteur; });
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Acteurs->Supprimer(acteur), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_TRUE(Base->XiActeurDossier()->Existe(acteur));
  EXPECT_EQ(LeDossier(d).NumeroTemoin, acteur);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TEssaiReferencesDossier, DeletingAPlaceClearsItEverywhereInOrder) {
  const Cardinal lieu = Lieu(u"Cour"), autre = Lieu(u"Préau");
  const Cardinal d = Dossier([&](sl::TypeDossier& x) { x.NumeroLieuDossier = lieu; });
  const Cardinal p = Ligne(Base->XiProgrammationPunition(),
                           [&](sl::TypeProgrammationPunition& x) { x.NumeroLieuDossier = lieu; });
  const Cardinal r = Ligne(Base->XiReportPunition(), [&](sl::TypeReportPunition& x) { x.NumeroLieuDossier = lieu; });
  const Cardinal s = Ligne(Base->XiSuiviStage(), [&](sl::TypeSuiviStage& x) { x.NumeroLieuDossier = lieu; });
  const Cardinal garde = Ligne(Base->XiSuiviStage(), [&](sl::TypeSuiviStage& x) { x.NumeroLieuDossier = autre; });
  Faux.Recenser<mc::IServiceDossier>().Reaction = Affecter(Base->XiDossier(), &sl::TypeDossier::NumeroLieuDossier);
  Faux.Recenser<mc::IServiceProgrammationPunition>().Reaction =
      Affecter(Base->XiProgrammationPunition(), &sl::TypeProgrammationPunition::NumeroLieuDossier);
  Faux.Recenser<mc::IServiceReportPunition>().Reaction =
      Affecter(Base->XiReportPunition(), &sl::TypeReportPunition::NumeroLieuDossier);
  auto& suivis = Faux.Recenser<mc::IServiceSuiviStage>();

  // The last step refuses: the three before it are undone.
  suivis.Reaction = Affecter(Base->XiSuiviStage(), &sl::TypeSuiviStage::NumeroLieuDossier, s);
  EXPECT_ANY_THROW(core::IgnorerResultat(Lieux->Supprimer(lieu), u"it raises"));
  EXPECT_TRUE(Base->XiLieuDossier()->Existe(lieu));
  EXPECT_EQ(LeDossier(d).NumeroLieuDossier, lieu);
  EXPECT_EQ(Base->XiProgrammationPunition()->Get(p).NumeroLieuDossier, lieu);
  EXPECT_EQ(Base->XiReportPunition()->Get(r).NumeroLieuDossier, lieu);

  Faux.Journal.clear();
  suivis.Reaction = Affecter(Base->XiSuiviStage(), &sl::TypeSuiviStage::NumeroLieuDossier);
  EXPECT_FALSE(Lieux->Supprimer(lieu));
  EXPECT_EQ(Faux.Journal.size(), 4u);
  EXPECT_THAT(Faux.Journal[0], HasSubstr("Dossier.ModifierLieu(" + N(d) + ","));
  EXPECT_THAT(Faux.Journal[1], HasSubstr("ProgrammationPunition.ModifierLieu(" + N(p) + ","));
  EXPECT_THAT(Faux.Journal[2], HasSubstr("ReportPunition.ModifierLieu(" + N(r) + ","));
  EXPECT_THAT(Faux.Journal[3], HasSubstr("SuiviStage.ModifierLieuDossier(" + N(s) + ","));
  EXPECT_FALSE(Base->XiLieuDossier()->Existe(lieu));
  EXPECT_EQ(LeDossier(d).NumeroLieuDossier, 0u);
  EXPECT_EQ(Base->XiProgrammationPunition()->Get(p).NumeroLieuDossier, 0u);
  EXPECT_EQ(Base->XiReportPunition()->Get(r).NumeroLieuDossier, 0u);
  EXPECT_EQ(Base->XiSuiviStage()->Get(s).NumeroLieuDossier, 0u);
  EXPECT_EQ(Base->XiSuiviStage()->Get(garde).NumeroLieuDossier, autre);
}

TEST_F(TEssaiReferencesDossier, DeletingAReasonDeletesWhatWasGivenForItOrNothing) {
  const Cardinal motif = Objet(u"Bavardage"), autre = Objet(u"Retards");
  const Cardinal d = Dossier([&](sl::TypeDossier& x) { x.NumeroObjetDossier = motif; });
  const Cardinal p = Ligne(Base->XiPunition(), [&](sl::TypePunition& x) { x.NumeroObjetDossier = motif; });
  const Cardinal q = Ligne(Base->XiPunition(), [&](sl::TypePunition& x) { x.NumeroObjetDossier = autre; });
  const Cardinal s = Ligne(Base->XiSanction(), [&](sl::TypeSanction& x) { x.NumeroObjetDossier = motif; });
  const Cardinal v = Ligne(Base->XiSuiviStage(), [&](sl::TypeSuiviStage& x) { x.NumeroObjetDossier = motif; });
  Faux.Recenser<mc::IServiceDossier>().Reaction = Detruire(Base->XiDossier());
  auto& punitions = Faux.Recenser<mc::IServicePunition>();
  Faux.Recenser<mc::IServiceSanction>().Reaction = Detruire(Base->XiSanction());
  Faux.Recenser<mc::IServiceSuiviStage>().Reaction = Detruire(Base->XiSuiviStage());

  // The punishment's deletion raises after the file has gone: all comes back.
  punitions.Reaction = Detruire(Base->XiPunition(), p);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Objets->Supprimer(motif), u"it raises"); }), HasSubstr("refused"));
  EXPECT_TRUE(Base->XiObjetDossier()->Existe(motif));
  EXPECT_TRUE(Base->XiDossier()->Existe(d));
  EXPECT_TRUE(Base->XiPunition()->Existe(p));
  EXPECT_TRUE(Base->XiSanction()->Existe(s));
  EXPECT_FALSE(Net.EnTransaction());

  Faux.Journal.clear();
  punitions.Reaction = Detruire(Base->XiPunition());
  EXPECT_FALSE(Objets->Supprimer(motif));
  EXPECT_THAT(Faux.Journal,
              ElementsAre("Dossier.SupprimerTableau([" + N(d) + "],_)", "Punition.SupprimerTableau([" + N(p) + "],_)",
                          "Sanction.SupprimerTableau([" + N(s) + "],_)",
                          "SuiviStage.SupprimerTableau([" + N(v) + "],_)"));
  EXPECT_FALSE(Base->XiObjetDossier()->Existe(motif));
  for (const auto& [table, n] : {std::pair<objectdb::TXiClientServeur_*, Cardinal>{Base->XiDossier(), d},
                                 {Base->XiPunition(), p}, {Base->XiSanction(), s}, {Base->XiSuiviStage(), v}})
    EXPECT_FALSE(table->Existe(n));
  EXPECT_TRUE(Base->XiPunition()->Existe(q));
  EXPECT_ANY_THROW(core::IgnorerResultat(Objets->Supprimer(motif), u"it raises"));
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TEssaiReferencesDossier, AWholeRecordChangeKeepsTheStoredIdent) {
  const Cardinal acteur = Acteur(u"Un surveillant"), lieu = Lieu(u"Cour"), objet = Objet(u"Bavardage");
  const auto changer = [](auto* ATable, Cardinal ANumero, auto AModifier, auto ARemplir) {
    const Cardinal ident = ATable->Get(ANumero).Ident;
    auto ligne = ATable->Get(ANumero);
    ligne.Ident = ident + 1000;
    ARemplir(ligne);
    EXPECT_FALSE(AModifier(ANumero, ligne));
    EXPECT_EQ(ATable->Get(ANumero).Ident, ident);
    return ATable->Get(ANumero);
  };
  const auto a = changer(
      Base->XiActeurDossier(), acteur,
      [&](Cardinal n, const sh::TypeActeurDossier& l) { return Acteurs->Modifier(n, Contrat<mc::TypeActeurDossier>(l)); },
      [](sh::TypeActeurDossier& l) { l.Nom = u"Un CPE"; });
  EXPECT_EQ(a.Nom, u"Un CPE");
  const auto l = changer(
      Base->XiLieuDossier(), lieu,
      [&](Cardinal n, const sh::TypeLieuDossier& x) { return Lieux->ModifierSurModele(n, Contrat<mc::TypeLieuDossier>(x)); },
      [](sh::TypeLieuDossier& x) { x.Nom = u"Gymnase"; });
  EXPECT_EQ(l.Nom, u"Gymnase");
  const auto o = changer(
      Base->XiObjetDossier(), objet,
      [&](Cardinal n, const sh::TypeObjetDossier& x) { return Objets->Modifier(n, Contrat<mc::TypeObjetDossier>(x)); },
      [](sh::TypeObjetDossier& x) { x.DossierObligatoire = true; });
  EXPECT_TRUE(o.DossierObligatoire);
  EXPECT_ANY_THROW(
      core::IgnorerResultat(Acteurs->Modifier(acteur + 100, Contrat<mc::TypeActeurDossier>(a)), u"it raises"));
}

TEST_F(TEssaiReferencesDossier, NewRowsTakeTheTablesDefaults) {
  Cardinal o = 0;
  sh::TypeObjetDossier modele;
  Base->XiObjetDossier()->InitialiserArticle(modele);
  modele.Libelle = u"Insolence";
  EXPECT_FALSE(Objets->Creer(Contrat<mc::TypeObjetDossier>(modele), o));
  EXPECT_EQ(Base->XiObjetDossier()->Get(o).Couleur, 16777215);
  EXPECT_FALSE(Base->XiObjetDossier()->Get(o).DossierObligatoire);
  EXPECT_FALSE(Objets->ModifierCouleur(o, 255));
  EXPECT_EQ(Base->XiObjetDossier()->Get(o).Couleur, 255);
  // Two objects of one category may not share a label.
  Cardinal double_ = 0;
  EXPECT_ANY_THROW(core::IgnorerResultat(Objets->Creer(Contrat<mc::TypeObjetDossier>(modele), double_), u"it raises"));

  const Cardinal lieu = Lieu(u"Cour");
  EXPECT_EQ(Base->XiLieuDossier()->Get(lieu).GenreLieu, sh::TypeGenreLieuDossier::LD_Stage);
  EXPECT_FALSE(Lieux->ModifierNom(lieu, u"Cour d'honneur"));
  EXPECT_EQ(Base->XiLieuDossier()->Get(lieu).Nom, u"Cour d'honneur");

  Cardinal a = 0;
  sh::TypeActeurDossier acteur;
  acteur.Nom = u"Un parent";
  EXPECT_FALSE(Acteurs->Creer(Contrat<mc::TypeActeurDossier>(acteur), a));
  EXPECT_EQ(Base->XiActeurDossier()->Get(a).Nom, u"Un parent");
  EXPECT_FALSE(Acteurs->SupprimerTableau({a}, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_FALSE(Base->XiActeurDossier()->Existe(a));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_objet_dossier_test
