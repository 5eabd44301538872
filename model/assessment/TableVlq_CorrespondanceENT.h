#pragma once
// The link of a user of the product (staff, student, teacher or guardian,
// by the encoded form of the product login) to that user's identifier in
// the school's digital workspace. The login is only stored, copied and
// compared; it prints masked in every row dump.
#include "core/ChaineCourte.h"
#include "core/Type_LoginCrypte.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {

using core::Cardinal;

enum class TypeGenreRessourceCorrespondanceENT : core::Byte { GRCE_Personnel, GRCE_Eleve, GRCE_Professeur, GRCE_Responsable };
QUORVEL_DECRIRE_ENUM(TypeGenreRessourceCorrespondanceENT, GRCE_Personnel, GRCE_Eleve, GRCE_Professeur, GRCE_Responsable)

struct TypeCorrespondanceENT {
  Cardinal Ident = 0;
  core::TypeLoginCrypte IdentVELMARE;  // made from the login trimmed and put in upper case
  TypeGenreRessourceCorrespondanceENT GenreRessource{};
  core::TypeChaineCourte255 IdentENT;
};
QUORVEL_DECRIRE_RECORD(TypeCorrespondanceENT, Ident, IdentVELMARE, GenreRessource, IdentENT)

class TXiCorrespondanceENT_Base : public objectdb::TXiConvention<TypeCorrespondanceENT> {
  using R = TypeCorrespondanceENT;

 public:
  // The login is ordered by its own comparison (its type's comparer).
  Cardinal NumeroArticleDeGenreEtIdentVelmareEtENT(TypeGenreRessourceCorrespondanceENT AGenreRessource,
                                                   const core::TypeLoginCrypte& AIdentVELMARE,
                                                   const core::TypeChaineCourte255& AIdentENT) {
    return NumeroArticleDe(FIndexParGenreEtIdentVelmareEtENT, &R::GenreRessource, AGenreRessource, &R::IdentVELMARE,
                           AIdentVELMARE, &R::IdentENT, AIdentENT);
  }

  TIndex IndexParGenreEtIdentVelmareEtENT() const { return FIndexParGenreEtIdentVelmareEtENT; }

 protected:
  TIndex FIndexParGenreEtIdentVelmareEtENT =
      CreerIndexSuivant(Unique, {u"GenreRessource", u"IdentVELMARE", u"IdentENT"});  // 2
};

class TXiCorrespondanceENT : public TXiCorrespondanceENT_Base {};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeCorrespondanceENT);
