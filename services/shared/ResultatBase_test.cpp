// The shared results: messages, flags, how they are raised, and their
// interface.
#include "services/shared/ResultatBase.h"

#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"
#include "services/shared/ResultatDebug.h"

namespace services::shared::resultat_base_test {
namespace {

using core::IResultat;

template <class C>
[[nodiscard]] TRef<IResultat> Nouveau() {
  return TRef<IResultat>(static_cast<IResultat*>(core::CreerRef<C>().Get()));
}

TEST(ResultatBase, MessagesAndFlagsFollowTheTable) {
  struct Cas {
    TRef<IResultat> Resultat;
    const char16_t* Message;
    bool Erreur, Annulation;
  };
  const Cas cas[] = {
      {Nouveau<TResultatBaseAnnulationTraitementAvecErreur>(), u"Erreur sur traitement comptabilisée dans les Echecs", true, true},
      {Nouveau<TResultatBaseAnnulationTraitementSansErreur>(), u"Erreur sur traitement comptabilisée dans les Succes", false, true},
      {Nouveau<TResultatBaseDroitsInsuffisants>(), u"Droits insuffisants", true, true},
      {Nouveau<TResultatBaseSuppressionElementImpossible>(), u"Erreur(s) lors de la suppression d'un article", true, false},
      {Nouveau<TResultatBaseModificationElementImpossible>(), u"Modification impossible", true, false},
      {Nouveau<TResultatBaseModificationElementParDefautImpossible>(), u"C'est un article par défaut !!", true, false},
      {Nouveau<TResultatLettreOriginaleInexistante>(), u"Le modèle original de la lettre type est introuvable sur le disque.", true, false},
      {Nouveau<TResultatRepertoireLettresOriginalesInexistant>(), u"Le répertoire contenant les lettres types originales n'existe pas.", true, false},
      {Nouveau<TResultatBaseContexteIncorrect>(), u"Contexte d'appel incorrect", true, false},
      {Nouveau<TResultatBaseModificationTableauPartielle>(), u"Erreur(s) lors de la modification d'un tableau d'articles", false, false},
      {Nouveau<TResultatBaseCreationTableauPartielle>(), u"Erreur(s) lors de la création d'un tableau d'articles", false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.Resultat->GetMessage(), c.Message);
    EXPECT_EQ(c.Resultat->GetEstUneErreur(), c.Erreur) << std::string(c.Resultat->GetMessage().begin(), c.Resultat->GetMessage().end());
    EXPECT_EQ(c.Resultat->GetEstAnnulation(), c.Annulation);
    // Raised: a cancellation travels as EResultatAnnulation, an error as EResultat.
    try {
      c.Resultat->DeclencherException();
      ADD_FAILURE();
    } catch (const core::EResultatAnnulation&) {
      EXPECT_TRUE(c.Annulation);
    } catch (const core::EResultat& e) {
      EXPECT_FALSE(c.Annulation);
      EXPECT_EQ(const_cast<core::EResultat&>(e).GetResultat().Get(), c.Resultat.Get());
    }
  }
}

TEST(ResultatBase, LackOfRightsAnswersItsInterface) {
  auto r = Nouveau<TResultatBaseDroitsInsuffisants>();
  EXPECT_TRUE(core::Interroger<IResultatBaseDroitsInsuffisants>(r));
  EXPECT_FALSE(core::Interroger<IResultatBaseDroitsInsuffisants>(Nouveau<TResultatBaseAnnulationTraitementAvecErreur>()));
}

TEST(ResultatBase, PartialResultsOfEachKindAndTheirDeclaration) {
  auto s = CreerResultatSuppressionTableau();
  EXPECT_NE(dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(s.Get()), nullptr);
  EXPECT_NE(dynamic_cast<TResultatBaseModificationTableauPartielle*>(CreerResultatModificationTableau().Get()), nullptr);
  EXPECT_NE(dynamic_cast<TResultatBaseCreationTableauPartielle*>(CreerResultatCreationTableau().Get()), nullptr);
  // A declared class is rebuilt as itself from its stored form.
  s->TraiterResultat(TRef<IResultat>(core::NouvelleErreur(u"x")), 5, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  core::TBinaryFormatter f;
  f.SerialiserInterface(static_cast<core::IInterface*>(s.Get()), core::TFSComplet::Format());
  f.Stream()->SetPosition(0);
  auto lu = f.DeserialiserInterface(core::TFSComplet::Format());
  auto* r = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(lu.Get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetEchecs(), std::vector<core::Cardinal>{5});
  EXPECT_TRUE(r->GetEstUneErreur());
}

}  // namespace
}  // namespace services::shared::resultat_base_test
