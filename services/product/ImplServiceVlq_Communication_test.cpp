// The family contacts' service: the checked setters (a sent letter or an
// SMS template checked before the write, the staff member only by the
// table), the deletion that takes the contact's file elements with it and
// leaves the files, its rollback, and the files' and staff members' own
// deletions reaching the real service.
#include "services/product/ImplServiceVlq_Communication.h"

#include <gmock/gmock.h>

#include <functional>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_communication_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using objectdb::TypeOptionOperationTableau;
using sl::TypeGenreElementDossier;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr core::TDateTime kDate = 45930.5;
constexpr auto kAnnuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
constexpr auto kContinuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class ServiceCommunication : public ::testing::Test {
 protected:
  ServiceCommunication() {
    C.Persister(C.Base->XiCommunication(), u"Communication");
    C.Persister(C.Base->XiLettreEnvoyee(), u"LettreEnvoyee");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Persister(C.Base->XiPunition(), u"Punition");
    C.Persister(C.Base->XiSanction(), u"Sanction");
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    C.Persister(C.Base->XiLieuDossier(), u"LieuDossier");
    C.Persister(C.Base->XiActeurDossier(), u"ActeurDossier");
    C.Base->XiDossier()->SetAutoriserTousReferencementsNuls(true);
    C.Creer<TServiceCommunication>();
    S = mc::Acceder<mc::IServiceCommunication>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
  }
  Cardinal Contact(const String& AInterlocuteur = u"Mme MARTIN") {
    return Ligne(C.Base->XiCommunication(), [&](sl::TypeCommunication& c) {
      c.NumeroEleve = Eleve;
      c.Date = kDate;
      c.Interlocuteur = AInterlocuteur;
    });
  }
  Cardinal Dossier() {
    return Ligne(C.Base->XiDossier(), [&](sl::TypeDossier& d) { d.NumeroEleve = Eleve; });
  }
  Cardinal Element(Cardinal ADossier, Cardinal AContact) {
    return Ligne(C.Base->XiElementDossier(), [&](sl::TypeElementDossier& e) {
      e.NumeroDossier = ADossier;
      e.GenreElement = TypeGenreElementDossier::GE_Communication;
      e.NumeroElement = AContact;
    });
  }
  TCardinalDynArray ElementsDe(Cardinal AContact) {
    return C.Base->XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(AContact,
                                                                            TypeGenreElementDossier::GE_Communication);
  }
  sl::TypeCommunication Lu(Cardinal ANumero) { return C.Base->XiCommunication()->Get(ANumero); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceCommunication> S;
  Cardinal Eleve = 0;
};

TEST_F(ServiceCommunication, TheStaffMemberIsCheckedOnlyByTheTableWhenTheRowIsWritten) {
  const Cardinal c = Contact();
  const Cardinal personnel = Ligne(C.Base->XiPersonnel(), [](sh::TypePersonnel& p) { p.Nom = u"DURAND"; });
  EXPECT_EQ(S->ModifierPersonnel(c, personnel).Get(), nullptr);
  EXPECT_EQ(Lu(c).NumeroPersonnel, personnel);
  // No look-up of its own refuses the unknown member (that would raise the
  // missing-row exception): the table's reference check does.
  EXPECT_THROW(core::IgnorerResultat(S->ModifierPersonnel(c, personnel + 50), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(Lu(c).NumeroPersonnel, personnel);
  EXPECT_EQ(S->ModifierPersonnel(c, 0).Get(), nullptr);
  EXPECT_EQ(Lu(c).NumeroPersonnel, 0u);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierPersonnel(c + 50, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceCommunication, ASentLetterOrAnSMSTemplateIsCheckedBeforeTheWriteAndZeroDetaches) {
  const Cardinal c = Contact();
  const Cardinal lettre = Ligne(C.Base->XiLettreEnvoyee(), [](sh::TypeLettreEnvoyee&) {});
  const Cardinal sms = Ligne(C.Base->XiSMSType(), [](sh::TypeSMSType& s) { s.Libelle = u"Absence"; });
  struct Cas {
    const char* Nom;
    std::function<TRef<core::IResultat>(Cardinal)> Modifier;
    Cardinal sl::TypeCommunication::*Champ;
    Cardinal Existant;
  };
  const Cas cas[] = {
      {"lettre", [&](Cardinal n) { return S->ModifierLettreEnvoyee(c, n); }, &sl::TypeCommunication::NumeroLettreEnvoyee,
       lettre},
      {"sms", [&](Cardinal n) { return S->ModifierSMSType(c, n); }, &sl::TypeCommunication::NumeroSMSType, sms},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(k.Modifier(k.Existant).Get(), nullptr) << k.Nom;
    EXPECT_EQ(Lu(c).*k.Champ, k.Existant) << k.Nom;
    EXPECT_THROW(k.Modifier(k.Existant + 50), objectdb::EExceptionArticleInexistant) << k.Nom;
    EXPECT_EQ(Lu(c).*k.Champ, k.Existant) << k.Nom;
    EXPECT_EQ(k.Modifier(0).Get(), nullptr) << k.Nom;
    EXPECT_EQ(Lu(c).*k.Champ, 0u) << k.Nom;
  }
}

TEST_F(ServiceCommunication, AWholeRecordKeepsTheStoredIdentAndABadReferenceChangesNothing) {
  const Cardinal c = Contact();
  const Cardinal ident = Lu(c).Ident;
  sl::TypeCommunication r = Lu(c);
  r.Ident = ident + 1000;
  r.Commentaire = u"Rappel demandé";
  EXPECT_EQ(S->Modifier(c, shared::ContratDe<mc::TypeCommunication>(r)).Get(), nullptr);
  EXPECT_EQ(Lu(c).Ident, ident);
  EXPECT_EQ(String(Lu(c).Commentaire), u"Rappel demandé");
  r.NumeroMedia = 77;
  EXPECT_THROW(core::IgnorerResultat(S->Modifier(c, shared::ContratDe<mc::TypeCommunication>(r)), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(Lu(c).NumeroMedia, 0u);
  // A new contact without a student is refused and nothing is made.
  sl::TypeCommunication sansEleve;
  C.Base->XiCommunication()->InitialiserArticle(sansEleve);
  Cardinal cree = 0;
  EXPECT_THROW(core::IgnorerResultat(S->Creer(shared::ContratDe<mc::TypeCommunication>(sansEleve), cree), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(C.Base->XiCommunication()->NombreArticles(), 1u);
}

TEST_F(ServiceCommunication, DeletingAContactInTwoFilesRemovesBothElementsAndTheContactButNotTheFiles) {
  C.Creer<TServiceElementDossier>();
  const Cardinal c = Contact(), autre = Contact(u"M. MARTIN");
  const Cardinal d1 = Dossier(), d2 = Dossier();
  Element(d1, c);
  Element(d2, c);
  const Cardinal reste = Element(d2, autre);
  EXPECT_EQ(S->Supprimer(c).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiCommunication()->Existe(c));
  EXPECT_THAT(ElementsDe(c), IsEmpty());
  EXPECT_TRUE(C.Base->XiDossier()->Existe(d1));
  EXPECT_TRUE(C.Base->XiDossier()->Existe(d2));
  EXPECT_THAT(C.Base->XiElementDossier()->NumerosArticlesDeDossierNumero(d2), ElementsAre(reste));
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(c), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceCommunication, AFailingElementDeletionLeavesTheContactAndAllItsElements) {
  const Cardinal c = Contact();
  const Cardinal e1 = Element(Dossier(), c), e2 = Element(Dossier(), c);
  // The element service deletes the first element, then fails.
  Faux.Recenser<mc::IServiceElementDossier>().Reaction = [&](const std::string&, void* const* A) {
    const auto& t = *static_cast<const TCardinalDynArray*>(A[1]);
    C.Base->XiElementDossier()->DetruireCS(t.front());
    throw std::runtime_error("élément refusé");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(c), u"it raises"); }), "élément refusé");
  EXPECT_TRUE(C.Base->XiCommunication()->Existe(c));
  EXPECT_THAT(ElementsDe(c), ElementsAre(e1, e2));
  EXPECT_THAT(Faux.Journal, ElementsAre("ElementDossier.SupprimerTableau([" + std::to_string(e1) + "," +
                                        std::to_string(e2) + "],_)"));
}

TEST_F(ServiceCommunication, TheArrayDeletionsRecordEachFailureAndDeletingAllEmptiesTheTable) {
  const Cardinal a = Contact(), b = Contact(u"M. MARTIN");
  const TRef<core::IResultat> r = S->SupprimerTableau({a, a + 50, b}, kContinuer);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(C.Base->XiCommunication()->NombreArticles(), 0u);
  Contact();
  Contact(u"M. MARTIN");
  EXPECT_EQ(S->SupprimerToutes(kAnnuler).Get(), nullptr);
  EXPECT_EQ(C.Base->XiCommunication()->NombreArticles(), 0u);
}

// The file service, with the real contacts' service: deleting a file takes
// the contact it alone holds, through its service, and keeps the one
// another file holds too.
TEST_F(ServiceCommunication, AFilesDeletionTakesTheContactItAloneHoldsThroughThisService) {
  C.Creer<TServiceElementDossier>();
  C.Creer<TServiceDossier>();
  const Cardinal seul = Contact(), partage = Contact(u"M. MARTIN");
  const Cardinal d = Dossier(), autre = Dossier();
  Element(d, seul);
  Element(d, partage);
  const Cardinal garde = Element(autre, partage);
  EXPECT_EQ(mc::Acceder<mc::IServiceDossier>(C.Liste)->Supprimer(d).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiDossier()->Existe(d));
  EXPECT_FALSE(C.Base->XiCommunication()->Existe(seul));
  EXPECT_TRUE(C.Base->XiCommunication()->Existe(partage));
  EXPECT_THAT(ElementsDe(partage), ElementsAre(garde));
  EXPECT_THAT(ElementsDe(seul), IsEmpty());
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_communication_test
