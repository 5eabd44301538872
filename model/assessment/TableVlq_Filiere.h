#pragma once
// The streams into which classes are grouped; a class names one. The
// national list below is registered as built-in rows after each load (not
// modifiable, not deletable); emptying the table forgets them. Streams that
// users create are ordinary rows.
#include <span>

#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

enum class TypeGenreFiliere : Byte { College, Lycee, Professionnel };
QUORVEL_DECRIRE_ENUM(TypeGenreFiliere, College, Lycee, Professionnel)

struct TypeFiliere {
  Cardinal Ident = 0;
  TypeGenreFiliere Genre = TypeGenreFiliere::College;
  TypeChaineCourte80 LibelleCourt;
  TypeChaineCourte80 LibelleLong;
  bool Visible = false;
};
QUORVEL_DECRIRE_RECORD(TypeFiliere, Ident, Genre, LibelleCourt, LibelleLong, Visible)

class TXiFiliere_Base : public TXiConvention<TypeFiliere> {
 public:
  // The short label compares ignoring case.
  Cardinal NumeroArticleDeGenreEtLibelleCourt(TypeGenreFiliere AGenre, const TypeChaineCourte80& ALibelleCourt) {
    return NumeroArticleDe(FIndexParGenreEtLibelleCourt, &TypeFiliere::Genre, AGenre, &TypeFiliere::LibelleCourt,
                           ALibelleCourt);
  }
  TIndex IndexParGenreEtLibelleCourt() const { return FIndexParGenreEtLibelleCourt; }

 protected:
  TIndex FIndexParGenreEtLibelleCourt = CreerIndexSuivant(Unique, {u"Genre", u"LibelleCourt"});  // 2
};

class TXiFiliere : public TAvecArticlesPreExistants<TXiFiliere_Base> {};

// One stream of the national list: its kind and short label.
struct TypeFiliereNationale {
  TypeGenreFiliere Genre;
  const char16_t* LibelleCourt;
};
// The national list, in its order: lower secondary, general and
// technological upper secondary, vocational. The initial-row step and the
// demo base read this one list.
std::span<const TypeFiliereNationale> FilieresNationales();

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeFiliere);
