// The sanction kinds: a deletion that takes the kind's sanctions through
// their service, whole or not at all, and the built-in kinds that keep their
// label and genre and cannot be deleted.
#include "services/product/ImplServiceVlq_NatureSanction.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/ImplServiceVlq_Sanction.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_nature_sanction_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
using model::queries::essai::Ligne;
using GS = sl::TypeGenreSanction;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

mc::TypeGenreSanction G(GS AGenre) { return static_cast<mc::TypeGenreSanction>(AGenre); }

class NaturesSanction : public ::testing::Test {
 protected:
  NaturesSanction() {
    C.Persister(C.Base->XiSanction(), u"Sanction");
    C.Persister(C.Base->XiNatureSanction(), u"NatureSanction");
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Creer<TServiceSanction>();
    C.Creer<TServiceNatureSanction>();
    S = mc::Acceder<mc::IServiceNatureSanction>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    Objet = Ligne(C.Base->XiObjetDossier(), [](sh::TypeObjetDossier& o) { o.Libelle = u"Violence"; });
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(u"Blâme", G(GS::GS_Blame), Blame)));
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(u"Avertissement", G(GS::GS_Avertissement), Integree)));
    C.Base->XiNatureSanction()->AjouterPreExistants(Integree);
  }
  Cardinal Sanction(Cardinal ANature) {
    return Ligne(C.Base->XiSanction(), [&](sl::TypeSanction& s) {
      s.NumeroEleve = Eleve;
      s.NumeroObjetDossier = Objet;
      s.NumeroNatureSanction = ANature;
    });
  }
  sl::TypeNatureSanction Lue(Cardinal n) { return C.Base->XiNatureSanction()->Get(n); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceNatureSanction> S;
  Cardinal Eleve = 0, Objet = 0, Blame = 0, Integree = 0;
};

TEST_F(NaturesSanction, ADeletionTakesItsSanctionsAndLeavesTheOthers) {
  const Cardinal a = Sanction(Blame), b = Sanction(Blame), autre = Sanction(Integree);
  EXPECT_EQ(S->Supprimer(Blame).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiNatureSanction()->Existe(Blame));
  EXPECT_FALSE(C.Base->XiSanction()->Existe(a));
  EXPECT_FALSE(C.Base->XiSanction()->Existe(b));
  EXPECT_TRUE(C.Base->XiSanction()->Existe(autre));
}

TEST_F(NaturesSanction, AFailingSanctionStepKeepsTheKindAndItsSanctions) {
  const Cardinal a = Sanction(Blame);
  Faux.Recenser<mc::IServiceSanction>().Reaction = [](const std::string&, void* const*) {
    throw std::runtime_error("sanction service down");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(Blame), u"it raises"); }), "sanction service down");
  EXPECT_TRUE(C.Base->XiNatureSanction()->Existe(Blame));
  EXPECT_TRUE(C.Base->XiSanction()->Existe(a));
}

TEST_F(NaturesSanction, ABuiltInKindKeepsItsLabelGenreAndRowButTakesTemplatesAndRecords) {
  const Cardinal s = Sanction(Integree);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(Integree), u"it raises"); }), kArticleParDefaut);
  EXPECT_TRUE(C.Base->XiSanction()->Existe(s));
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierLibelle(Integree, u"Autre"), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierGenre(Integree, G(GS::GS_Blame)), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Lue(Integree).Libelle.VersChaine(), u"Avertissement");
  EXPECT_EQ(Lue(Integree).GenreSanction, GS::GS_Avertissement);
  const Cardinal sms = Ligne(C.Base->XiSMSType(), [](sh::TypeSMSType& x) { x.Libelle = u"Avertissement"; });
  EXPECT_EQ(S->ModifierSMS(Integree, sms).Get(), nullptr);
  EXPECT_EQ(Lue(Integree).NumeroSMSType, sms);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierGenre(Blame, G(GS::GS_ExclusionTemporaire))));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLibelle(Blame, String(55, u'b'))));
  EXPECT_EQ(Lue(Blame).GenreSanction, GS::GS_ExclusionTemporaire);
  EXPECT_EQ(Lue(Blame).Libelle.VersChaine(), String(50, u'b'));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_nature_sanction_test
