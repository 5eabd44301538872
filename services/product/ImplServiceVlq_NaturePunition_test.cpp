// The punishment kinds: a deletion that takes the kind's punishments with
// their sessions and file elements, whole or not at all; the built-in kinds,
// whose label and genre stay and which cannot be deleted, while their
// templates and record may change.
#include "services/product/ImplServiceVlq_NaturePunition.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_ProgrammationPunition.h"
#include "services/product/ImplServiceVlq_Punition.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_nature_punition_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
using model::queries::essai::Ligne;
using GP = sl::TypeGenrePunition;
using O = objectdb::TypeOptionOperationTableau;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

mc::TypeGenrePunition G(GP AGenre) { return static_cast<mc::TypeGenrePunition>(AGenre); }

class NaturesPunition : public ::testing::Test {
 protected:
  NaturesPunition() {
    C.Persister(C.Base->XiPunition(), u"Punition");
    C.Persister(C.Base->XiNaturePunition(), u"NaturePunition");
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiProgrammationPunition(), u"ProgrammationPunition");
    C.Persister(C.Base->XiReportPunition(), u"ReportPunition");
    C.Persister(C.Base->XiLieuDossier(), u"LieuDossier");
    C.Persister(C.Base->XiActeurDossier(), u"ActeurDossier");
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Persister(C.Base->XiSanction(), u"Sanction");
    C.Persister(C.Base->XiCommunication(), u"Communication");
    C.Creer<TServiceProgrammationPunition>();
    C.Creer<TServiceElementDossier>();
    C.Creer<TServiceDossier>();
    C.Creer<TServicePunition>();
    C.Creer<TServiceNaturePunition>();
    S = mc::Acceder<mc::IServiceNaturePunition>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"DURAND"; });
    Grave = Ligne(C.Base->XiObjetDossier(), [](sh::TypeObjetDossier& o) {
      o.Libelle = u"Violence";
      o.DossierObligatoire = true;
    });
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(u"Retenue", G(GP::GP_Retenues), Retenue)));
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(u"Copie", G(GP::GP_Devoir), Copie)));
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(u"Travail d'intérêt général", G(GP::GP_TIG), Integree)));
    C.Base->XiNaturePunition()->AjouterPreExistants(Integree);
    Lettre = Ligne(C.Base->XiLettreType(), [](sh::TypeLettreType& l) { l.Libelle = u"Convocation"; });
  }
  // A punishment made by its service: a detention gets its session, a grave
  // motive its file.
  Cardinal Punition(Cardinal ANature, Cardinal AMotif) {
    sl::TypePunition p;
    p.NumeroEleve = Eleve;
    p.NumeroNaturePunition = ANature;
    p.NumeroObjetDossier = AMotif;
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(
        mc::Acceder<mc::IServicePunition>(C.Liste)->CreerSurModele(shared::ContratDe<mc::TypePunition>(p), false, n)));
    return n;
  }
  std::vector<Cardinal> Comptes() {
    return {C.Base->XiNaturePunition()->NombreArticles(), C.Base->XiPunition()->NombreArticles(),
            C.Base->XiProgrammationPunition()->NombreArticles(), C.Base->XiDossier()->NombreArticles(),
            C.Base->XiElementDossier()->NombreArticles()};
  }
  sl::TypeNaturePunition Lue(Cardinal n) { return C.Base->XiNaturePunition()->Get(n); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceNaturePunition> S;
  Cardinal Eleve = 0, Grave = 0, Retenue = 0, Copie = 0, Integree = 0, Lettre = 0;
};

TEST_F(NaturesPunition, ADeletionTakesAllItsPunishmentsWithTheirSessionsAndFileElements) {
  Punition(Retenue, Grave);
  Punition(Retenue, 0);
  const Cardinal copie = Punition(Copie, 0);
  // Each punishment has its session; the grave one its file.
  ASSERT_EQ(Comptes(), (std::vector<Cardinal>{3, 3, 3, 1, 1}));
  EXPECT_EQ(S->Supprimer(Retenue).Get(), nullptr);
  EXPECT_EQ(Comptes(), (std::vector<Cardinal>{2, 1, 1, 0, 0}));
  EXPECT_FALSE(C.Base->XiNaturePunition()->Existe(Retenue));
  EXPECT_TRUE(C.Base->XiPunition()->Existe(copie));
}

TEST_F(NaturesPunition, AFailingPunishmentDeletionRollsTheWholeDeletionBack) {
  Punition(Retenue, Grave);
  Punition(Retenue, 0);
  const std::vector<Cardinal> avant = Comptes();
  int appels = 0;
  Faux.Recenser<mc::IServiceElementDossier>().Reaction = [&](const std::string&, void* const*) {
    if (++appels == 1) throw std::runtime_error("element service down");
  };
  EXPECT_ANY_THROW(core::IgnorerResultat(S->Supprimer(Retenue), u"it raises"));
  EXPECT_EQ(Comptes(), avant);
}

TEST_F(NaturesPunition, ABuiltInKindIsRefusedItsDeletionBeforeAnyPunishmentGoes) {
  Punition(Integree, 0);
  const std::vector<Cardinal> avant = Comptes();
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(Integree), u"it raises"); }), kArticleParDefaut);
  EXPECT_EQ(Comptes(), avant);
  // In an array, the built-in kind is refused and the other goes.
  auto r = S->SupprimerTableau({Integree, Copie}, O::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(C.Base->XiNaturePunition()->Existe(Integree));
  EXPECT_FALSE(C.Base->XiNaturePunition()->Existe(Copie));
}

TEST_F(NaturesPunition, OnABuiltInKindOnlyTheOperationsThatCheckItAreRefused) {
  // Refused: the label and the genre.
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierLibelle(Integree, u"Autre"), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierGenre(Integree, G(GP::GP_Devoir)), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Lue(Integree).Libelle.VersChaine(), u"Travail d'intérêt général");
  EXPECT_EQ(Lue(Integree).GenrePunition, GP::GP_TIG);
  // Allowed: the templates and the whole record.
  EXPECT_EQ(S->ModifierLettre(Integree, Lettre).Get(), nullptr);
  EXPECT_EQ(Lue(Integree).NumeroLettreType, Lettre);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierSMS(Integree, 99), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  sl::TypeNaturePunition n = Lue(Integree);
  n.Libelle = u"TIG";
  EXPECT_EQ(S->ModifierSurModele(Integree, shared::ContratDe<mc::TypeNaturePunition>(n)).Get(), nullptr);
  EXPECT_EQ(Lue(Integree).Libelle.VersChaine(), u"TIG");
  // An ordinary kind takes every change.
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLibelle(Copie, String(60, u'c'))));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierGenre(Copie, G(GP::GP_Retenues))));
  EXPECT_EQ(Lue(Copie).Libelle.VersChaine(), String(50, u'c'));
  EXPECT_EQ(Lue(Copie).GenrePunition, GP::GP_Retenues);
}

TEST_F(NaturesPunition, ANewKindTakesItsLabelAndGenre) {
  EXPECT_EQ(Lue(Retenue).Libelle.VersChaine(), u"Retenue");
  EXPECT_EQ(Lue(Retenue).GenrePunition, GP::GP_Retenues);
  EXPECT_EQ(Lue(Retenue).NumeroLettreType, 0u);
  // The labels are unique, case ignored.
  Cardinal n = 0;
  EXPECT_ANY_THROW(core::IgnorerResultat(S->Creer(u"RETENUE", G(GP::GP_TIG), n), u"it raises"));
  EXPECT_EQ(C.Base->XiNaturePunition()->NombreArticles(), 3u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_nature_punition_test
