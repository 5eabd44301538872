// The infirmary visits' service: the companion, symptom and act checked
// before the write (0 clears, a deleted row is refused), the one visit per
// student and departure, the intervention's kind and outcome, the deletion
// of a missing visit refused before anything changes, and the acts',
// symptoms' and students' deletions reaching the real visits through it.
#include "services/product/ImplServiceVlq_PassageInfirmerie.h"

#include <gmock/gmock.h>

#include <functional>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_SymptomeMedical.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_ActeMedical.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_passage_infirmerie_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using objectdb::TypeOptionOperationTableau;
using ::testing::ElementsAre;

constexpr core::TDateTime kDepart = 45930 + 10.0 / 24;

class ServicePassageInfirmerie : public ::testing::Test {
 protected:
  ServicePassageInfirmerie() {
    C.Persister(C.Base->XiPassageInfirmerie(), u"PassageInfirmerie");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiSymptomeMedical(), u"SymptomeMedical");
    C.Persister(C.Base->XiActeMedical(), u"ActeMedical");
    C.Creer<TServicePassageInfirmerie>();
    S = mc::Acceder<mc::IServicePassageInfirmerie>(C.Liste);
    Eleve = UnEleve(u"MARTIN");
  }
  Cardinal UnEleve(const String& ANom) {
    return Ligne(C.Base->XiEleve(), [&](model::assessment::TypeEleve& e) { e.Nom = ANom; });
  }
  Cardinal Visite(core::TDateTime ADepart = kDepart, Cardinal AEleve = 0) {
    return Ligne(C.Base->XiPassageInfirmerie(), [&](sl::TypePassageInfirmerie& p) {
      p.NumeroEleve = AEleve ? AEleve : Eleve;
      p.HeureDepart = ADepart;
    });
  }
  Cardinal Symptome(const String& ALibelle) {
    return Ligne(C.Base->XiSymptomeMedical(), [&](sl::TypeSymptomeMedical& s) { s.Libelle = ALibelle; });
  }
  Cardinal Acte(const String& ALibelle) {
    return Ligne(C.Base->XiActeMedical(), [&](sh::TypeActeMedical& a) { a.Libelle = ALibelle; });
  }
  sl::TypePassageInfirmerie Lu(Cardinal ANumero) { return C.Base->XiPassageInfirmerie()->Get(ANumero); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServicePassageInfirmerie> S;
  Cardinal Eleve = 0;
};

TEST_F(ServicePassageInfirmerie, TheCompanionSymptomAndActAreCheckedBeforeTheWriteAndZeroClears) {
  const Cardinal v = Visite();
  // A student deleted since: his number names no row any more.
  const Cardinal parti = UnEleve(u"PARTI");
  const Cardinal camarade = UnEleve(u"DURAND");
  C.Base->XiEleve()->DetruireCS(parti);
  struct Cas {
    const char* Nom;
    std::function<TRef<core::IResultat>(Cardinal)> Modifier;
    Cardinal sl::TypePassageInfirmerie::*Champ;
    Cardinal Existant, Inconnu;
  };
  const Cardinal symptome = Symptome(u"Vertiges"), acte = Acte(u"Pansement");
  const Cas cas[] = {
      {"accompagnateur", [&](Cardinal n) { return S->ModifierAccompagnateur(v, n); },
       &sl::TypePassageInfirmerie::NumeroAccompagnateur, camarade, parti},
      {"symptôme", [&](Cardinal n) { return S->ModifierSymptomeMedical(v, n); },
       &sl::TypePassageInfirmerie::NumeroSymptomeMedical, symptome, symptome + 50},
      {"acte", [&](Cardinal n) { return S->ModifierActeMedical(v, n); }, &sl::TypePassageInfirmerie::NumeroActeMedical,
       acte, acte + 50},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(k.Modifier(k.Existant).Get(), nullptr) << k.Nom;
    EXPECT_EQ(Lu(v).*k.Champ, k.Existant) << k.Nom;
    EXPECT_THROW(k.Modifier(k.Inconnu), objectdb::EExceptionArticleInexistant) << k.Nom;
    EXPECT_EQ(Lu(v).*k.Champ, k.Existant) << k.Nom;
    EXPECT_EQ(k.Modifier(0).Get(), nullptr) << k.Nom;
    EXPECT_EQ(Lu(v).*k.Champ, 0u) << k.Nom;
  }
  EXPECT_THROW(core::IgnorerResultat(S->ModifierAccompagnateur(v + 50, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServicePassageInfirmerie, AStudentHasOneVisitPerDeparture) {
  const Cardinal v = Visite(kDepart), autre = Visite(kDepart + 1.0 / 24);
  sl::TypePassageInfirmerie double_ = Lu(v);
  double_.Ident = 0;
  Cardinal cree = 0;
  try {
    core::IgnorerResultat(S->CreerSurModele(shared::ContratDe<mc::TypePassageInfirmerie>(double_), cree), u"it raises");
    ADD_FAILURE() << "a second visit at the same departure was accepted";
  } catch (const std::exception& x) {
    EXPECT_THAT(x.what(), ::testing::HasSubstr(platform::U8(u"Cet article existe déjà")));
  }
  EXPECT_EQ(C.Base->XiPassageInfirmerie()->NombreArticles(), 2u);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierHeureDepart(autre, kDepart), u"it raises"), core::EResultatAnnulation);
  EXPECT_EQ(Lu(autre).HeureDepart, kDepart + 1.0 / 24);
  // Another student may leave at that time.
  double_.NumeroEleve = UnEleve(u"DURAND");
  ASSERT_TRUE(core::essai::SansErreur(S->CreerSurModele(shared::ContratDe<mc::TypePassageInfirmerie>(double_), cree)));
  EXPECT_NE(cree, 0u);
}

TEST_F(ServicePassageInfirmerie, TheInterventionsKindAndOutcomeKeepTheirValues) {
  const Cardinal v = Visite();
  for (const auto genre : {sl::TypeTypeInterventionInfirmerie::TII_Breve, sl::TypeTypeInterventionInfirmerie::TII_Prolongee,
                           sl::TypeTypeInterventionInfirmerie::TII_Temporaire,
                           sl::TypeTypeInterventionInfirmerie::TII_Aucun}) {
    ASSERT_TRUE(core::essai::SansErreur(
        S->ModifierTypeIntervention(v, shared::Enumere<mc::TypeTypeInterventionInfirmerie>(genre))));
    EXPECT_EQ(Lu(v).TypeIntervention, genre);
  }
  for (const auto issue : {sl::TypeIssueInterventionInfirmerie::III_Hospitalisation,
                           sl::TypeIssueInterventionInfirmerie::III_RetourClasse,
                           sl::TypeIssueInterventionInfirmerie::III_RetourDomicile,
                           sl::TypeIssueInterventionInfirmerie::III_Aucun}) {
    ASSERT_TRUE(core::essai::SansErreur(
        S->ModifierIssueIntervention(v, shared::Enumere<mc::TypeIssueInterventionInfirmerie>(issue))));
    EXPECT_EQ(Lu(v).IssueIntervention, issue);
  }
}

TEST_F(ServicePassageInfirmerie, DeletingAMissingVisitFailsBeforeAnythingChanges) {
  const Cardinal a = Visite(kDepart), b = Visite(kDepart + 1.0 / 24);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(b + 50), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiPassageInfirmerie()->NombreArticles(), 2u);
  // In an array, each failure is recorded and the others go on.
  const TRef<core::IResultat> r = S->SupprimerTableau({a, b + 50, b}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(C.Base->XiPassageInfirmerie()->NombreArticles(), 0u);
}

// The shared layer's act service, with the real visits: deleting an act
// clears it from the visits that name it, through this service.
TEST_F(ServicePassageInfirmerie, DeletingAnActClearsItFromTheVisitsThatNameIt) {
  C.Creer<shared::TServiceActeMedical>();
  const Cardinal acte = Acte(u"Pansement"), autre = Acte(u"Glace");
  const Cardinal a = Visite(kDepart), b = Visite(kDepart + 1.0 / 24), c = Visite(kDepart + 2.0 / 24);
  for (const Cardinal v : {a, b}) ASSERT_TRUE(core::essai::SansErreur(S->ModifierActeMedical(v, acte)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierActeMedical(c, autre)));
  EXPECT_EQ(mc::Acceder<mc::IServiceActeMedical>(C.Liste)->Supprimer(acte).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiActeMedical()->Existe(acte));
  EXPECT_EQ(Lu(a).NumeroActeMedical, 0u);
  EXPECT_EQ(Lu(b).NumeroActeMedical, 0u);
  EXPECT_EQ(Lu(c).NumeroActeMedical, autre);
}

// The symptoms' service, with the real visits: the same for a symptom.
TEST_F(ServicePassageInfirmerie, DeletingASymptomClearsItFromTheVisitsThatNameIt) {
  C.Creer<TServiceSymptomeMedical>();
  const Cardinal symptome = Symptome(u"Vertiges"), autre = Symptome(u"Nausée");
  const Cardinal a = Visite(kDepart), b = Visite(kDepart + 1.0 / 24);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierSymptomeMedical(a, symptome)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierSymptomeMedical(b, autre)));
  EXPECT_EQ(mc::Acceder<mc::IServiceSymptomeMedical>(C.Liste)->Supprimer(symptome).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiSymptomeMedical()->Existe(symptome));
  EXPECT_EQ(Lu(a).NumeroSymptomeMedical, 0u);
  EXPECT_EQ(Lu(b).NumeroSymptomeMedical, autre);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_passage_infirmerie_test
