// The follow-up service: what its setters write (the sending's and the
// answer's sides apart), the letter change that takes the file name with
// it, the whole-record change under the stored ident, and the deletions.
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_suivi_absence_retard_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using OOT = objectdb::TypeOptionOperationTableau;

class SuiviAbsenceRetard : public ::testing::Test {
 protected:
  SuiviAbsenceRetard() {
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Creer<TServiceSuiviAbsenceRetard>();
    S = mc::Acceder<mc::IServiceSuiviAbsenceRetard>(C.Liste);
  }
  // An administrative follow-up (it names no row) with a letter and its file.
  Cardinal Nouveau(const String& ACommentaire = u"Appel") {
    sl::TypeSuiviAbsenceRetard s;
    C.Base->XiSuiviAbsenceRetard()->InitialiserArticle(s);
    s.GenreSuivi = sl::TypeGenreSuivi::SuiviAdministratif;
    s.Commentaire = ACommentaire;
    s.NumeroLettreType = Lettre(u"Courrier " + ACommentaire);
    s.NomFichier = u"courrier.odt";
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(shared::ContratDe<mc::TypeSuiviAbsenceRetard>(s), n)));
    return n;
  }
  Cardinal Lettre(const String& ALibelle) {
    return Ligne(C.Base->XiLettreType(), [&](sh::TypeLettreType& l) { l.Libelle = ALibelle; });
  }
  sl::TypeSuiviAbsenceRetard Lu(Cardinal ANumero) { return C.Base->XiSuiviAbsenceRetard()->Get(ANumero); }

  TCoteVlq C;
  TRef<mc::IServiceSuiviAbsenceRetard> S;
};

TEST_F(SuiviAbsenceRetard, TheLetterChangeToNoneEmptiesTheFileNameAndATemplateKeepsIt) {
  const Cardinal n = Nouveau();
  const Cardinal autre = Lettre(u"Seconde lettre");
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLettreType(n, autre)));
  EXPECT_EQ(Lu(n).NumeroLettreType, autre);
  EXPECT_EQ(Lu(n).NomFichier, u"courrier.odt");
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLettreType(n, 0)));
  EXPECT_EQ(Lu(n).NumeroLettreType, 0u);
  EXPECT_EQ(Lu(n).NomFichier, u"");
  // A missing template is refused and writes nothing.
  const Cardinal m = Nouveau(u"Second");
  EXPECT_THROW(core::IgnorerResultat(S->ModifierLettreType(m, autre + 40), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lu(m).NomFichier, u"courrier.odt");
  EXPECT_NE(Lu(m).NumeroLettreType, 0u);
}

TEST_F(SuiviAbsenceRetard, EachSetterWritesItsSideOfTheExchangeOnly) {
  const Cardinal n = Nouveau();
  const Cardinal media = Ligne(C.Base->XiMedia(), [](sl::TypeMedia& m) { m.Libelle = u"Courrier"; });
  const Cardinal personnel = Ligne(C.Base->XiPersonnel(), [](sh::TypePersonnel& p) { p.Nom = u"DUPONT"; });
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMedia(n, media)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPersonnelSuivi(n, personnel)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDate(n, 46001.5)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierInterlocuteur(n, u"M. Martin")));
  sl::TypeSuiviAbsenceRetard s = Lu(n);
  EXPECT_EQ(s.Envoi.NumeroMedia, media);
  EXPECT_EQ(s.Envoi.NumeroPersonnel, personnel);
  EXPECT_EQ(s.Envoi.Date, 46001.5);
  EXPECT_EQ(s.Envoi.Interlocuteur, u"M. Martin");
  EXPECT_EQ(s.Reponse.NumeroMedia, 0u);
  EXPECT_EQ(s.Reponse.Date, 0.0);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMediaDeReponse(n, media)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPersonnelSuiviDeReponse(n, personnel)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateReponse(n, 46003)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierInterlocuteurReponse(n, u"Mme Martin")));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCommentaire(n, u"Rappelé")));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDeploiement(n, true)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPublicationWeb(n, true)));
  s = Lu(n);
  EXPECT_EQ(s.Reponse.NumeroMedia, media);
  EXPECT_EQ(s.Reponse.NumeroPersonnel, personnel);
  EXPECT_EQ(s.Reponse.Date, 46003.0);
  EXPECT_EQ(s.Reponse.Interlocuteur, u"Mme Martin");
  EXPECT_EQ(s.Envoi.Interlocuteur, u"M. Martin");
  EXPECT_EQ(s.Commentaire, u"Rappelé");
  EXPECT_TRUE(s.Deploye);
  EXPECT_TRUE(s.PublicationWeb);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierCommentaire(n + 30, u"x"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(SuiviAbsenceRetard, AWholeRecordIsWrittenUnderTheStoredIdent) {
  const Cardinal n = Nouveau();
  sl::TypeSuiviAbsenceRetard s = Lu(n);
  const Cardinal ident = s.Ident;
  s.Ident = ident + 100;
  s.Commentaire = u"Tout changé";
  s.NomFichier = u"";
  ASSERT_TRUE(core::essai::SansErreur(S->Modifier(n, shared::ContratDe<mc::TypeSuiviAbsenceRetard>(s))));
  EXPECT_EQ(Lu(n).Ident, ident);
  EXPECT_EQ(Lu(n).Commentaire, u"Tout changé");
  EXPECT_EQ(Lu(n).NomFichier, u"");
}

TEST_F(SuiviAbsenceRetard, DeletionsRefuseAMissingFollowUpAndTheArrayFollowsItsOption) {
  const Cardinal a = Nouveau(u"A"), b = Nouveau(u"B");
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(b + 5), u"it raises"), objectdb::EExceptionArticleInexistant);
  const TRef<core::IResultat> r = S->SupprimerTableau({a, b + 5, b}, OOT::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_suivi_absence_retard_test
