#pragma once
// Case-file actors: the people a file names as victim or witness. Names are
// unique (case ignored, accents significant). The three example actors of
// an empty table carry their origins, one row each, in the origin index,
// which user rows never enter.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_OrigineCreationActeurDossier.h"

namespace model::shared {

struct TypeActeurDossier {
  Cardinal Ident = 0;
  TypeOrigineCreationActeurDossier OrigineCreation = TypeOrigineCreationActeurDossier::OCAD_Utilisateur;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeActeurDossier, Ident, OrigineCreation, Nom)

class TXiActeurDossier_Base : public TXiAvecOrigineCreation<TypeActeurDossier> {
 public:
  Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeActeurDossier::Nom, ANom); }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});                                        // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiActeurDossier : public TXiActeurDossier_Base {
 public:
  using O = TypeOrigineCreationActeurDossier;

  void InitialiserArticle(TypeActeurDossier& AActeur) override {
    ViderArticle(AActeur);
    AActeur.OrigineCreation = O::OCAD_Utilisateur;
  }
  // The example origins 1 to 3 are unique; a user's row (and any other value) stays out.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeActeurDossier& AArticle) const override {
    return UniqueEntre(AArticle.OrigineCreation, O::OCAD_Expl_LEleve, O::OCAD_Expl_UnAutreEleve);
  }
  // Without the flag the exact lookup; with it the name is folded to ASCII
  // for the search and only the first actor not below is accepted, when its
  // trimmed name equals the trimmed argument, case and accents ignored.
  Cardinal TrouverNumeroDeNom(const String& ANom, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParNom, TypeActeurDossier{}, 1, AAuxAccentsPre,
                               {NomCherche(&TypeActeurDossier::Nom, ANom)});
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeActeurDossier);
