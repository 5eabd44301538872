#pragma once
// Groups over the current base: lookups by name and ident, the extracted
// list, teaching teams, grading kinds, the walk, the in-memory list marks
// (a change of the current row only: nothing goes to the database server)
// and the Boolean wrappers of the group service, which never raise: true
// on no result or a result that is no error, false otherwise.
#include "business/people/CadreObjetsVlq.h"
#include "model/params/Type_GenreNotation.h"

namespace model::contracts {
enum class TypeGenreNotation : uint8_t;
}

namespace business::people {

using model::params::TypeGenreNotation;

class TGroupe {
 public:
  TGroupe() = delete;
  // The first group in name order at or after the name, when the trimmed
  // names are equal ignoring case and accents.
  static bool Existe(const String& ANom);
  static Cardinal GetArticleNumero(const String& ANom);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ANom);
  static Cardinal NumeroGroupeDIdent(Cardinal AIdent);
  // Named, visible and extracted, in name order.
  static TCardinalDynArray GetTableauArticleExtrait();
  // The teachers of the group's services, then of its courses, once each.
  static TCardinalDynArray GetTableauEquipePedagogiqueDeGroupe(Cardinal ANumeroGroupe);
  // Raises the missing-row exception for an absent group.
  static TypeGenreNotation LeGroupeEstDeGenreNotation(Cardinal ANumeroGroupe);
  static String StrNom(Cardinal ANumeroGroupe);
  static String StrGenreNotation(Cardinal ANumeroGroupe);
};

// The teachers of the services (their own and their co-teachers), then of
// the courses, once each in the order met: the teams of groups and classes.
TCardinalDynArray EquipePedagogique(const TCardinalDynArray& AServices, const TCardinalDynArray& ACours);

// The kind as the service contracts carry it.
model::contracts::TypeGenreNotation GenreContrat(TypeGenreNotation AGenre);

bool ModifierGenreNotationGroupe(Cardinal ANumeroGroupe, TypeGenreNotation AGenre);
bool ModifierGenreNotationGroupeCourant(TypeGenreNotation AGenre);
bool ActualiserGenreNotationGroupe(Cardinal ANumeroGroupe);

// Creation order, the group table positioned on each.
bool ParcourirGroupes(const TRappelParcours& ARappel);
// For a base being converted: each named group still of kind Aucun that has
// students over the year takes the kind of its students' classes (ascending
// class): the first one set, Multiple as soon as another differs.
void DeterminerGenreNotationGroupes();
String StrNomGroupeCourant();
String StrGroupeNumero(Cardinal ANumeroGroupe);

// One flag of the current group, in memory; false when refused.
bool MarquerGroupeCourantExtrait(bool AValeur);
bool MarquerGroupeCourantVisible(bool AValeur);
// Clears Visible on every named group.
void MasquerGroupesNommes();
// Visible when it was not, then extracted.
void PreparerListesGroupeCourant();

}  // namespace business::people
