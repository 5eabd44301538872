#pragma once
// Case-file places, each of one kind (internship or school life): where an
// incident or an internship event took place. Two places of one kind may
// not share a name. The nine example places of an empty table carry their
// origins, one row each, in the origin index, which user rows never enter.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_OrigineCreationLieuDossier.h"

namespace model::shared {

struct TypeLieuDossier {
  Cardinal Ident = 0;
  TypeOrigineCreationLieuDossier OrigineCreation = TypeOrigineCreationLieuDossier::OCLD_Utilisateur;
  TypeGenreLieuDossier GenreLieu = TypeGenreLieuDossier::LD_Stage;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeLieuDossier, Ident, OrigineCreation, GenreLieu, Nom)

class TXiLieuDossier_Base : public TXiAvecOrigineCreation<TypeLieuDossier> {
 public:
  Cardinal NumeroArticleDeGenreEtNom(TypeGenreLieuDossier AGenreLieu, const String& ANom) {
    return NumeroArticleDe(FIndexParGenreEtNom, &TypeLieuDossier::GenreLieu, AGenreLieu, &TypeLieuDossier::Nom, ANom);
  }
  TIndex IndexParGenreEtNom() const { return FIndexParGenreEtNom; }

 protected:
  TIndex FIndexParGenreEtNom = CreerIndexSuivant(Unique, {u"GenreLieu", u"Nom"});                   // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiLieuDossier : public TXiLieuDossier_Base {
 public:
  using O = TypeOrigineCreationLieuDossier;

  // A new place is a user's internship place.
  void InitialiserArticle(TypeLieuDossier& ALieu) override {
    ViderArticle(ALieu);
    ALieu.OrigineCreation = O::OCLD_Utilisateur;
  }
  // The example origins 1 to 9 are unique; a user's row (and any other value) stays out.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeLieuDossier& AArticle) const override {
    return UniqueEntre(AArticle.OrigineCreation, O::OCLD_Expl_VieScolaire_Etablissement,
                       O::OCLD_Expl_Stage_Entreprise);
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeLieuDossier);
