// The media service: labels and codes cut to their short strings, the
// built-in media refused by the relabelling, the recoding and the deletion
// and by nothing else, and the deletion that leaves the contacts and the
// follow-ups without the medium, all of it or nothing.
#include "services/product/ImplServiceVlq_Media.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_media_test {
namespace {

namespace sl = model::schoollife;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

class ServiceMedia : public ::testing::Test {
 protected:
  ServiceMedia() {
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiCommunication(), u"Communication");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Creer<TServiceSuiviAbsenceRetard>();
    C.Creer<TServiceMedia>();
    S = mc::Acceder<mc::IServiceMedia>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    Telephone = Nouveau(u"Téléphone", true);
    Courrier = Nouveau(u"Courrier", false);
    Integre = Nouveau(u"Fax", true);
    Medias().AjouterPreExistants(Integre);
  }
  sl::TXiMedia& Medias() { return *C.Base->XiMedia(); }
  Cardinal Nouveau(const String& ALibelle, bool AEnvoi) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(ALibelle, AEnvoi, n)));
    return n;
  }
  Cardinal Contact(Cardinal AMedia) {
    return Ligne(C.Base->XiCommunication(), [&](sl::TypeCommunication& c) {
      c.NumeroEleve = Eleve;
      c.NumeroMedia = AMedia;
      c.Interlocuteur = u"Mme Martin";
    });
  }
  // An administrative follow-up (it names no row).
  Cardinal Suivi(Cardinal AEnvoi, Cardinal AReponse, const String& ACommentaire) {
    return Ligne(C.Base->XiSuiviAbsenceRetard(), [&](sl::TypeSuiviAbsenceRetard& s) {
      s.GenreSuivi = sl::TypeGenreSuivi::SuiviAdministratif;
      s.Envoi.NumeroMedia = AEnvoi;
      s.Reponse.NumeroMedia = AReponse;
      s.Commentaire = ACommentaire;
    });
  }
  // The contacts' service answers as the real one would: the record given,
  // under the stored row.
  void ContactsEcrits() {
    Faux.Recenser<mc::IServiceCommunication>().Reaction = [&](const std::string& AOp, void* const* A) {
      if (AOp != "Modifier") return;
      const Cardinal n = *static_cast<const Cardinal*>(A[1]);
      shared::ModifierEnregistrement(*C.Base->XiCommunication(), n, *static_cast<const sl::TypeCommunication*>(A[2]));
    };
  }
  Cardinal MediaDuContact(Cardinal ANumero) { return C.Base->XiCommunication()->Get(ANumero).NumeroMedia; }
  sl::TypeSuiviAbsenceRetard LuSuivi(Cardinal ANumero) { return C.Base->XiSuiviAbsenceRetard()->Get(ANumero); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceMedia> S;
  Cardinal Eleve = 0, Telephone = 0, Courrier = 0, Integre = 0;
};

TEST_F(ServiceMedia, CreationCutsTheLabelSetsTheDirectionAndLeavesTheOrderAtItsInitialValue) {
  sl::TypeMedia vierge{9, 9, u"X", u"X", true};
  Medias().InitialiserArticle(vierge);
  const Cardinal n = Nouveau(String(40, u'p'), false);
  const sl::TypeMedia m = Medias().Get(n);
  EXPECT_EQ(m.Libelle.VersChaine(), String(25, u'p'));
  EXPECT_FALSE(m.Envoi);
  EXPECT_EQ(m.Ordre, vierge.Ordre);
  EXPECT_EQ(m.Code.VersChaine(), vierge.Code.VersChaine());
  EXPECT_TRUE(Medias().Get(Telephone).Envoi);
  // A model keeps its own order.
  const sl::TypeMedia modele{0, 14, u"PIG", u"Pigeon", true};
  Cardinal cree = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerSurModele(shared::ContratDe<mc::TypeMedia>(modele), cree)));
  EXPECT_EQ(Medias().Get(cree).Ordre, 14u);
  EXPECT_EQ(Medias().Get(cree).Code.VersChaine(), u"PIG");
  // A second label in one direction, case ignored, is refused.
  EXPECT_ANY_THROW(Nouveau(u"TÉLÉPHONE", true));
  EXPECT_NE(Nouveau(u"TÉLÉPHONE", false), 0u);
}

TEST_F(ServiceMedia, ABuiltInMediumCanBeNeitherRelabelledNorRecodedNorDeleted) {
  const sl::TypeMedia avant = Medias().Get(Integre);
  const Cardinal contact = Contact(Integre);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierLibelle(Integre, u"Télécopie"), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierCode(Integre, u"TC"), u"it raises"); }), kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(Integre), u"it raises"); }), kArticleParDefaut);
  const sl::TypeMedia apres = Medias().Get(Integre);
  EXPECT_EQ(apres.Libelle.VersChaine(), avant.Libelle.VersChaine());
  EXPECT_EQ(apres.Code.VersChaine(), avant.Code.VersChaine());
  EXPECT_EQ(MediaDuContact(contact), Integre);
  EXPECT_THAT(Faux.Journal, IsEmpty()) << "refused before any cascade";
}

TEST_F(ServiceMedia, AnotherMediumTakesItsLabelAndItsCodeCutToFive) {
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLibelle(Telephone, String(30, u't'))));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCode(Telephone, u"TELEPH")));
  EXPECT_EQ(Medias().Get(Telephone).Libelle.VersChaine(), String(25, u't'));
  EXPECT_EQ(Medias().Get(Telephone).Code.VersChaine(), u"TELEP");
  EXPECT_THROW(core::IgnorerResultat(S->ModifierCode(Integre + 40, u"X"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceMedia, DeletionClearsTheMediumOnItsContactsAndOnTheSendingsAndAnswersThatUsedIt) {
  ContactsEcrits();
  const Cardinal c1 = Contact(Telephone), autre = Contact(Courrier), c2 = Contact(Telephone), sans = Contact(0);
  const Cardinal envoi = Suivi(Telephone, Courrier, u"envoi"), reponse = Suivi(Courrier, Telephone, u"réponse"),
                 deux = Suivi(Telephone, Telephone, u"les deux"), ailleurs = Suivi(Courrier, 0, u"ailleurs");
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(Telephone)));
  EXPECT_FALSE(Medias().Existe(Telephone));
  EXPECT_THAT(Faux.Journal, ElementsAre("Communication.Modifier(" + std::to_string(c1) + ",_)",
                                        "Communication.Modifier(" + std::to_string(c2) + ",_)"));
  EXPECT_EQ(MediaDuContact(c1), 0u);
  EXPECT_EQ(MediaDuContact(c2), 0u);
  EXPECT_EQ(MediaDuContact(autre), Courrier);
  EXPECT_EQ(C.Base->XiCommunication()->Get(c1).Interlocuteur.VersChaine(), u"Mme Martin") << "the rest is kept";
  EXPECT_TRUE(C.Base->XiCommunication()->Existe(sans));
  struct Cas {
    Cardinal Suivi;
    Cardinal Envoi, Reponse;
  };
  for (const Cas& c : {Cas{envoi, 0, Courrier}, Cas{reponse, Courrier, 0}, Cas{deux, 0, 0}, Cas{ailleurs, Courrier, 0}}) {
    EXPECT_EQ(LuSuivi(c.Suivi).Envoi.NumeroMedia, c.Envoi) << c.Suivi;
    EXPECT_EQ(LuSuivi(c.Suivi).Reponse.NumeroMedia, c.Reponse) << c.Suivi;
  }
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 4u);
}

TEST_F(ServiceMedia, AMediumNothingUsesGoesWithoutTheContactsService) {
  const Cardinal n = Nouveau(u"Visio", true);
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n)));
  EXPECT_FALSE(Medias().Existe(n));
  EXPECT_THAT(Faux.Journal, IsEmpty());
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(n), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceMedia, AFailingStepOfTheDeletionLeavesTheMediumAndEveryRowThatUsedIt) {
  const Cardinal contact = Contact(Telephone);
  const Cardinal suivi = Suivi(Telephone, 0, u"doublon");
  // No contacts service: the framework's refusal, nothing changed.
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(Telephone), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_TRUE(Medias().Existe(Telephone));
  EXPECT_EQ(MediaDuContact(contact), Telephone);
  // The contact is cleared, then the follow-up cannot lose its medium: the
  // same follow-up without medium exists. Everything comes back.
  ContactsEcrits();
  const Cardinal jumeau = Suivi(0, 0, u"doublon");
  EXPECT_ANY_THROW(core::IgnorerResultat(S->Supprimer(Telephone), u"it raises"));
  EXPECT_THAT(Faux.Journal, ElementsAre("Communication.Modifier(" + std::to_string(contact) + ",_)"));
  EXPECT_TRUE(Medias().Existe(Telephone));
  EXPECT_EQ(MediaDuContact(contact), Telephone);
  EXPECT_EQ(LuSuivi(suivi).Envoi.NumeroMedia, Telephone);
  EXPECT_EQ(LuSuivi(jumeau).Envoi.NumeroMedia, 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_media_test
