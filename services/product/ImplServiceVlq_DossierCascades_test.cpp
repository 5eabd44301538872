// The discipline services together in one list, with the shared-layer
// services of the files' reasons, actors and places: a punishment made for
// a reason that requires a file gets its session, file and element; its
// file's deletion takes it with them; the lateness, punishment and sanction
// deletions take their elements and the files they alone held, the
// absence and exemption deletions their elements; deleting a
// reason, an actor or a place reaches the files, punishments, sanctions,
// sessions and postponements; a failing step rolls everything back. The
// contacts' service is not built: a fake deletes what it is given.
#include <gmock/gmock.h>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "services/product/ImplServiceVlq_AbsenceEleve.h"
#include "services/product/ImplServiceVlq_Dispense.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_ProgrammationPunition.h"
#include "services/product/ImplServiceVlq_Punition.h"
#include "services/product/ImplServiceVlq_ReportPunition.h"
#include "services/product/ImplServiceVlq_Retard.h"
#include "services/product/ImplServiceVlq_Sanction.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_ActeurDossier.h"
#include "services/shared/ImplServiceQdr_LieuDossier.h"
#include "services/shared/ImplServiceQdr_ObjetDossier.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_dossier_cascades_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using sl::TypeGenreElementDossier;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr core::TDateTime kDemande = 45930;

class CascadesDossiers : public ::testing::Test {
 protected:
  CascadesDossiers() {
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Persister(C.Base->XiPunition(), u"Punition");
    C.Persister(C.Base->XiNaturePunition(), u"NaturePunition");
    C.Persister(C.Base->XiProgrammationPunition(), u"ProgrammationPunition");
    C.Persister(C.Base->XiReportPunition(), u"ReportPunition");
    C.Persister(C.Base->XiSanction(), u"Sanction");
    C.Persister(C.Base->XiRetard(), u"Retard");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    C.Persister(C.Base->XiActeurDossier(), u"ActeurDossier");
    C.Persister(C.Base->XiLieuDossier(), u"LieuDossier");
    C.Persister(C.Base->XiAbsenceEleve(), u"AbsenceEleve");
    C.Persister(C.Base->XiDispense(), u"Dispense");
    C.Creer<TServiceElementDossier>();
    C.Creer<TServiceDossier>();
    C.Creer<TServiceProgrammationPunition>();
    C.Creer<TServiceReportPunition>();
    C.Creer<TServicePunition>();
    C.Creer<TServiceSanction>();
    C.Creer<TServiceSuiviAbsenceRetard>();
    C.Creer<TServiceRetard>();
    C.Creer<TServiceAbsenceEleve>();
    C.Creer<TServiceDispense>();
    C.Creer<shared::TServiceObjetDossier>();
    C.Creer<shared::TServiceActeurDossier>();
    C.Creer<shared::TServiceLieuDossier>();
    Faux.Recenser<mc::IServiceCommunication>().Reaction = [this](const std::string&, void* const* A) {
      for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
        if (n == CommunicationRefusee) throw std::runtime_error("communication refusée");
        C.Base->XiCommunication()->DetruireCS(n);
      }
    };
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    Obligatoire = Objet(u"Violence", true);
    Libre = Objet(u"Bavardages", false);
    Retenue = Ligne(C.Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
      n.Libelle = u"Retenue";
      n.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
    });
    Avertissement =
        Ligne(C.Base->XiNatureSanction(), [](sl::TypeNatureSanction& n) { n.Libelle = u"Avertissement"; });
  }
  Cardinal Objet(const String& ALibelle, bool AObligatoire) {
    return Ligne(C.Base->XiObjetDossier(), [&](sh::TypeObjetDossier& o) {
      o.Libelle = ALibelle;
      o.DossierObligatoire = AObligatoire;
    });
  }
  // A detention made through the punishment service: its session, and a
  // file when its reason requires one.
  Cardinal Punition(Cardinal AObjet) {
    sl::TypePunition p;
    C.Base->XiPunition()->InitialiserArticle(p);
    p.NumeroEleve = Eleve;
    p.NumeroNaturePunition = Retenue;
    p.NumeroObjetDossier = AObjet;
    p.DateDemande = kDemande;
    p.DureePunition = 60;
    Cardinal n = 0;
    EXPECT_EQ(Punitions()->CreerSurModele(shared::ContratDe<mc::TypePunition>(p), false, n).Get(), nullptr);
    return n;
  }
  Cardinal Sanction(Cardinal AObjet) {
    return Ligne(C.Base->XiSanction(), [&](sl::TypeSanction& s) {
      s.NumeroEleve = Eleve;
      s.NumeroNatureSanction = Avertissement;
      s.NumeroObjetDossier = AObjet;
      s.DateDemande = kDemande;
    });
  }
  Cardinal Communication() {
    return Ligne(C.Base->XiCommunication(), [&](sl::TypeCommunication& c) {
      c.NumeroEleve = Eleve;
      c.Date = kDemande;
    });
  }
  Cardinal Dossier(Cardinal AObjet) {
    return Ligne(C.Base->XiDossier(), [&](sl::TypeDossier& d) {
      d.NumeroEleve = Eleve;
      d.NumeroObjetDossier = AObjet;
    });
  }
  Cardinal Element(Cardinal ADossier, TypeGenreElementDossier AGenre, Cardinal AEvenement) {
    return Ligne(C.Base->XiElementDossier(), [&](sl::TypeElementDossier& e) {
      e.NumeroDossier = ADossier;
      e.GenreElement = AGenre;
      e.NumeroElement = AEvenement;
    });
  }
  TCardinalDynArray ElementsDe(TypeGenreElementDossier AGenre, Cardinal AEvenement) {
    return C.Base->XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(AEvenement, AGenre);
  }
  // The one file that holds the punishment.
  Cardinal DossierDe(Cardinal APunition) {
    const TCardinalDynArray e = ElementsDe(TypeGenreElementDossier::GE_Punition, APunition);
    EXPECT_EQ(e.size(), 1u);
    return e.empty() ? 0 : C.Base->XiElementDossier()->Get(e[0]).NumeroDossier;
  }
  TCardinalDynArray Seances(Cardinal APunition) {
    return C.Base->XiProgrammationPunition()->NumerosArticlesDePunitionNumero(APunition);
  }
  // What the tables hold, to compare before and after a rolled-back call.
  std::vector<Cardinal> Comptes() {
    auto& b = *C.Base;
    return {b.XiDossier()->NombreArticles(),   b.XiElementDossier()->NombreArticles(),
            b.XiPunition()->NombreArticles(),  b.XiProgrammationPunition()->NombreArticles(),
            b.XiSanction()->NombreArticles(),  b.XiCommunication()->NombreArticles(),
            b.XiObjetDossier()->NombreArticles()};
  }
  TRef<mc::IServicePunition> Punitions() { return mc::Acceder<mc::IServicePunition>(C.Liste); }
  TRef<mc::IServiceDossier> Dossiers() { return mc::Acceder<mc::IServiceDossier>(C.Liste); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  Cardinal Eleve = 0, Obligatoire = 0, Libre = 0, Retenue = 0, Avertissement = 0, CommunicationRefusee = 0;
};

TEST_F(CascadesDossiers, APunishmentsRequiredFileComesWithItAndItsDeletionTakesThePunishmentAndItsSession) {
  const Cardinal p = Punition(Obligatoire);
  ASSERT_NE(p, 0u);
  ASSERT_EQ(Seances(p).size(), 1u);
  const Cardinal d = DossierDe(p);
  ASSERT_NE(d, 0u);
  EXPECT_EQ(C.Base->XiDossier()->Get(d).NumeroObjetDossier, Obligatoire);
  const Cardinal seance = Seances(p)[0];
  ASSERT_EQ(Dossiers()->Supprimer(d).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiDossier()->Existe(d));
  EXPECT_FALSE(C.Base->XiPunition()->Existe(p));
  EXPECT_FALSE(C.Base->XiProgrammationPunition()->Existe(seance));
  EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 0);
}

TEST_F(CascadesDossiers, APunishmentsReasonChangeDeletesTheFileItAloneHeldOrMakesTheFileItNowRequires) {
  const Cardinal p = Punition(Obligatoire);
  const Cardinal d = DossierDe(p);
  ASSERT_EQ(Punitions()->ModifierObjetDossier(p, 0).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiDossier()->Existe(d));
  EXPECT_THAT(ElementsDe(TypeGenreElementDossier::GE_Punition, p), IsEmpty());
  EXPECT_TRUE(C.Base->XiPunition()->Existe(p));
  ASSERT_EQ(Punitions()->ModifierObjetDossier(p, Obligatoire).Get(), nullptr);
  const Cardinal nouveau = DossierDe(p);
  ASSERT_NE(nouveau, 0u);
  EXPECT_EQ(C.Base->XiDossier()->Get(nouveau).NumeroObjetDossier, Obligatoire);
}

TEST_F(CascadesDossiers, DeletingAPunishmentTakesItsElementsAndTheFileItAloneHeldButNotASharedFile) {
  const Cardinal p = Punition(Obligatoire);
  const Cardinal propre = DossierDe(p);
  const Cardinal partage = Dossier(Obligatoire);
  const Cardinal autre = Element(partage, TypeGenreElementDossier::GE_Sanction, Sanction(Obligatoire));
  Element(partage, TypeGenreElementDossier::GE_Punition, p);
  ASSERT_EQ(Punitions()->Supprimer(p).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiPunition()->Existe(p));
  EXPECT_FALSE(C.Base->XiDossier()->Existe(propre));
  EXPECT_TRUE(C.Base->XiDossier()->Existe(partage));
  EXPECT_THAT(C.Base->XiElementDossier()->NumerosArticlesDeDossierNumero(partage), ElementsAre(autre));
}

TEST_F(CascadesDossiers, DeletingASanctionTakesTheFileItAloneHeldAndLeavesAFileHoldingAPunishment) {
  const Cardinal seule = Sanction(Obligatoire), accompagnee = Sanction(Obligatoire);
  const Cardinal d1 = Dossier(Obligatoire), d2 = Dossier(Obligatoire);
  Element(d1, TypeGenreElementDossier::GE_Sanction, seule);
  Element(d2, TypeGenreElementDossier::GE_Sanction, accompagnee);
  const Cardinal punition = Element(d2, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  auto sanctions = mc::Acceder<mc::IServiceSanction>(C.Liste);
  ASSERT_EQ(sanctions->Supprimer(seule).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiDossier()->Existe(d1));
  ASSERT_EQ(sanctions->Supprimer(accompagnee).Get(), nullptr);
  EXPECT_TRUE(C.Base->XiDossier()->Existe(d2));
  EXPECT_THAT(C.Base->XiElementDossier()->NumerosArticlesDeDossierNumero(d2), ElementsAre(punition));
}

TEST_F(CascadesDossiers, DeletingALatenessTakesItsElementsThroughTheElementsServiceAndLeavesTheFile) {
  Cardinal retard = 0;
  ASSERT_EQ(mc::Acceder<mc::IServiceRetard>(C.Liste)->Creer(Eleve, 40, 0, 5, u"", 0, retard).Get(), nullptr);
  const Cardinal d = Dossier(Libre);
  Element(d, TypeGenreElementDossier::GE_Retard, retard);
  ASSERT_EQ(mc::Acceder<mc::IServiceRetard>(C.Liste)->Supprimer(retard).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiRetard()->Existe(retard));
  EXPECT_THAT(C.Base->XiElementDossier()->NumerosArticlesDeDossierNumero(d), IsEmpty());
  EXPECT_TRUE(C.Base->XiDossier()->Existe(d));
}

TEST_F(CascadesDossiers, DeletingAnAbsenceOrAnExemptionTakesItsElementsThroughTheElementsServiceAndLeavesTheFile) {
  const Cardinal absence = Ligne(C.Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& a) {
    a.NumeroEleve = Eleve;
    a.PlaceDebut = 10;
    a.PlaceFin = 12;
  });
  const Cardinal matiere = Ligne(C.Base->XiMatiere(), [](sh::TypeMatiere& m) { m.Libelle = u"EPS"; });
  const Cardinal dispense = Ligne(C.Base->XiDispense(), [&](sl::TypeDispense& x) {
    x.NumeroEleve = Eleve;
    x.NumeroMatiere = matiere;
    x.DateDebut = kDemande;
    x.DateFin = kDemande + 30;
  });
  const Cardinal d = Dossier(Libre);
  Element(d, TypeGenreElementDossier::GE_Absence, absence);
  Element(d, TypeGenreElementDossier::GE_Dispense, dispense);
  const Cardinal reste = Element(d, TypeGenreElementDossier::GE_Sanction, Sanction(Libre));
  ASSERT_EQ(mc::Acceder<mc::IServiceAbsenceEleve>(C.Liste)->Supprimer(absence, false).Get(), nullptr);
  ASSERT_EQ(mc::Acceder<mc::IServiceDispense>(C.Liste)->Supprimer(dispense).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiAbsenceEleve()->Existe(absence));
  EXPECT_FALSE(C.Base->XiDispense()->Existe(dispense));
  EXPECT_THAT(C.Base->XiElementDossier()->NumerosArticlesDeDossierNumero(d), ElementsAre(reste));
  EXPECT_TRUE(C.Base->XiDossier()->Existe(d));
}

TEST_F(CascadesDossiers, AFileDeletionFailingAtItsContactRollsBackThePunishmentItsSessionAndTheElements) {
  const Cardinal p = Punition(Obligatoire);
  const Cardinal d = DossierDe(p);
  CommunicationRefusee = Communication();
  Element(d, TypeGenreElementDossier::GE_Communication, CommunicationRefusee);
  const std::vector<Cardinal> avant = Comptes();
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Dossiers()->Supprimer(d), u"it raises"); }), "communication refusée");
  EXPECT_EQ(Comptes(), avant);
  EXPECT_TRUE(C.Base->XiPunition()->Existe(p));
  EXPECT_EQ(Seances(p).size(), 1u);
  EXPECT_EQ(DossierDe(p), d);
}

TEST_F(CascadesDossiers, DeletingAReasonTakesItsFilesPunishmentsAndSanctionsThroughTheirServices) {
  const Cardinal enDossier = Punition(Obligatoire);
  const Cardinal d = DossierDe(enDossier);
  const Cardinal seule = Punition(Libre);
  ASSERT_EQ(Punitions()->ModifierObjetDossier(seule, Obligatoire).Get(), nullptr);
  const Cardinal sanction = Sanction(Obligatoire);
  const Cardinal garde = Punition(Libre);
  ASSERT_EQ(mc::Acceder<mc::IServiceObjetDossier>(C.Liste)->Supprimer(Obligatoire).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiObjetDossier()->Existe(Obligatoire));
  EXPECT_FALSE(C.Base->XiDossier()->Existe(d));
  for (const Cardinal p : {enDossier, seule}) {
    EXPECT_FALSE(C.Base->XiPunition()->Existe(p)) << p;
    EXPECT_THAT(Seances(p), IsEmpty()) << p;
  }
  EXPECT_FALSE(C.Base->XiSanction()->Existe(sanction));
  EXPECT_TRUE(C.Base->XiPunition()->Existe(garde));
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 0);
  EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 0);
}

TEST_F(CascadesDossiers, AReasonWhoseInternshipFollowUpHasNoServiceYetStaysWithEverythingItNamed) {
  const Cardinal p = Punition(Obligatoire);
  Sanction(Obligatoire);
  C.Base->XiSuiviStage()->SetAutoriserTousReferencementsNuls(true);
  Ligne(C.Base->XiSuiviStage(), [&](sl::TypeSuiviStage& s) { s.NumeroObjetDossier = Obligatoire; });
  const std::vector<Cardinal> avant = Comptes();
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(mc::Acceder<mc::IServiceObjetDossier>(C.Liste)->Supprimer(Obligatoire),
                                      u"it raises");
              }),
              HasSubstr("Service non recensé"));
  EXPECT_EQ(Comptes(), avant);
  EXPECT_TRUE(C.Base->XiPunition()->Existe(p));
  EXPECT_NE(DossierDe(p), 0u);
}

TEST_F(CascadesDossiers, DeletingAnActorOrAPlaceClearsItFromTheFilesSessionsAndPostponements) {
  const Cardinal acteur = Ligne(C.Base->XiActeurDossier(), [](sh::TypeActeurDossier& a) { a.Nom = u"BERNARD"; });
  const Cardinal lieu = Ligne(C.Base->XiLieuDossier(), [](sh::TypeLieuDossier& l) { l.Nom = u"Cour"; });
  const Cardinal p = Punition(Obligatoire);
  const Cardinal d = DossierDe(p), autre = Dossier(Libre);
  auto dossiers = Dossiers();
  ASSERT_EQ(dossiers->ModifierVictime(d, acteur).Get(), nullptr);
  ASSERT_EQ(dossiers->ModifierTemoin(autre, acteur).Get(), nullptr);
  ASSERT_EQ(dossiers->ModifierLieu(d, lieu).Get(), nullptr);
  const Cardinal seance = Seances(p)[0];
  ASSERT_EQ(mc::Acceder<mc::IServiceProgrammationPunition>(C.Liste)->ModifierLieu(seance, lieu).Get(), nullptr);
  const Cardinal report = Ligne(C.Base->XiReportPunition(), [&](sl::TypeReportPunition& r) {
    r.NumeroLieuDossier = lieu;
  });

  ASSERT_EQ(mc::Acceder<mc::IServiceActeurDossier>(C.Liste)->Supprimer(acteur).Get(), nullptr);
  EXPECT_EQ(C.Base->XiDossier()->Get(d).NumeroVictime, 0u);
  EXPECT_EQ(C.Base->XiDossier()->Get(autre).NumeroTemoin, 0u);
  EXPECT_FALSE(C.Base->XiActeurDossier()->Existe(acteur));

  ASSERT_EQ(mc::Acceder<mc::IServiceLieuDossier>(C.Liste)->Supprimer(lieu).Get(), nullptr);
  EXPECT_EQ(C.Base->XiDossier()->Get(d).NumeroLieuDossier, 0u);
  EXPECT_EQ(C.Base->XiProgrammationPunition()->Get(seance).NumeroLieuDossier, 0u);
  EXPECT_EQ(C.Base->XiReportPunition()->Get(report).NumeroLieuDossier, 0u);
  EXPECT_FALSE(C.Base->XiLieuDossier()->Existe(lieu));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_dossier_cascades_test
