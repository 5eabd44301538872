#pragma once
// What every business object of the people and class-structure layer
// shares: the current base by rank, the cursor discipline, the walks by key
// and with a search cursor, the period test and the list containers.
//
// Business objects are namespaces of free functions or classes of static
// members, never instantiated; they keep no state between calls. They read
// the current base rank at each call and never change it. Every operation
// that positions a table saves it with a TSauvegardeCurseur and gets it back
// on every exit, an exception included, unless its comment says it
// positions. Called without a loaded base they raise std::logic_error
// naming the operation.
#include <vector>

#include "business/assessment/ParcoursVlq.h"
#include "core/TableauIndex.h"
#include "model/queries/BaseXiVlq.h"

namespace business::people {

using business::assessment::TRappelParcours;
using business::assessment::TSauvegardeCurseur;
using core::Cardinal;
using core::String;
using core::TDateTime;
using core::TypeTableauIndices;
using model::queries::TBaseXiQdr;
using model::queries::TBaseXiVlq;
using objectdb::TCardinalDynArray;

// Article numbers in the order found, duplicates allowed.
using TListeCardinal = std::vector<Cardinal>;

// The base of the current rank; std::logic_error "<operation> : aucune base
// chargée au rang N" when none is registered there.
TBaseXiVlq& BaseXiVlqCourante(const char* AOperation);
// The base of the current rank and its proxy list, null when none: for the
// service wrappers, which answer false without a base.
TBaseXiVlq* BaseXiVlqCouranteOuNul();
const objectdb::TListeProxiesServicesInvocables* ProxiesBaseCourante();
// The base of rank ARang, the same error when none.
TBaseXiVlq& BaseXiVlqDeRang(Cardinal ARang, const char* AOperation);
// The base registered at that rank, as the shared layer sees it; null when none.
TBaseXiQdr* BaseXiQdrDeNumero(Cardinal ARang);

// Sets the current rank and installs the assessment layer's view of the
// base registered there (an empty view when none is).
void AffecterRangBaseCourante(Cardinal ARang);
// Pushes the current rank; the pop sets it back, and does nothing on an
// empty stack.
void EmpilerRangBaseCourante();
void DepilerRangBaseCourante();
// Empties the rank stack (tests).
void ReinitialiserPileRangsBase();

// The assessment layer's tables, sets and queries of a product base.
business::assessment::TBaseVlq VueBaseVlq(const TBaseXiVlq& ABase);

// A row with the period [ADebut, AFin] lies in [A, B]: both ends included.
constexpr bool EstDansLaPeriode(TDateTime ADebut, TDateTime AFin, TDateTime A, TDateTime B) {
  return ADebut <= B && AFin >= A;
}

// The year's first day and last day of the current base.
TDateTime PremiereDateAnnee(const TBaseXiVlq& ABase);
TDateTime DerniereDateAnnee(const TBaseXiVlq& ABase);

// Every row of the table whose first ANiveau key fields of AIndex equal
// ACle's, in index order, the table positioned on each in turn for the
// callback. The next row is noted before the callback, so the callback may
// modify or delete its row. Stops on the first true, which it returns.
// The table's cursor and window come back as they were.
template <class T>
bool ParcourirParCle(objectdb::TXiClientServeur<T>* ATable, objectdb::TIndexXi* AIndex, const T& ACle,
                     int ANiveau, const TRappelParcours& ARappel) {
  if (!ATable || !AIndex) return false;
  TSauvegardeCurseur garde(ATable);
  const Cardinal premier = AIndex->RangArticle(&ACle, 0, ANiveau);
  return business::assessment::detail::ParcourirRangs(
      *ATable, AIndex, premier,
      [&](const T& r) { return AIndex->ComparaisonArticles_(&r, &ACle, ANiveau) == 0; },
      [](const T&) { return true; },
      [&](Cardinal, Cardinal n, const T&) {
        ATable->AccederParNumero(n);
        return ARappel();
      });
}

using business::assessment::ParcourirTable;

// The rows whose first ANiveau key fields equal ACle's, each copied into
// ALigne for AVisiter(number), without moving the table's cursor. Stops on
// the first true, which it returns.
template <class T, class F>
bool ParcourirAvecCurseur(objectdb::TIndexXi* AIndex, const T& ACle, int ANiveau, T& ALigne, F&& AVisiter) {
  if (!AIndex) return false;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(AIndex, &ACle, ANiveau);
  while (curseur.NextArticle(&ALigne)) {
    if (AIndex->ComparaisonArticles_(&ALigne, &ACle, ANiveau) != 0) break;
    if (AVisiter(curseur.FNumero)) return true;
  }
  return false;
}

// Every row in AIndex's order, read in place for AVisiter(number, row),
// without moving the table's cursor. Stops on the first true, which it
// returns. AVisiter must not change the table.
template <class T, class F>
bool ParcourirIndexAvecCurseur(const objectdb::TXiClientServeur<T>& ATable, objectdb::TIndexXi* AIndex, F&& AVisiter) {
  if (!AIndex) return false;
  objectdb::TypeXiSearch_ curseur;
  curseur.FromStart(AIndex);
  while (curseur.Next())
    if (AVisiter(curseur.FNumero, *ATable.Lire(curseur.FNumero))) return true;
  return false;
}

// The first row at or after ACle on the first ANiveau fields of a label
// index, accepted only when AEgaux(row) holds (the user-facing label
// comparison: trimmed, ignoring case and accents); 0 otherwise.
template <class T, class F>
Cardinal ChercherParLibelle(const objectdb::TXiClientServeur<T>* ATable, objectdb::TIndexXi* AIndex, const T& ACle,
                            int ANiveau, F&& AEgaux) {
  if (!ATable || !AIndex) return 0;
  const Cardinal n = AIndex->NumeroDuRang(AIndex->RangArticle(&ACle, 0, ANiveau));
  const T* r = n ? ATable->Lire(n) : nullptr;
  return r && AEgaux(*r) ? n : 0;
}

// An in-memory change of the table's current row (the lists' marks): nothing
// goes to the database server. A refused change leaves the row as it was.
template <class T, class F>
bool MarquerLigneCourante(objectdb::TXiClientServeur<T>* ATable, F&& AChanger) {
  if (!ATable || ATable->NumArticleCourant == 0) return false;
  const T avant = ATable->ArticleCourant;
  AChanger(ATable->ArticleCourant);
  if (ATable->ModifierArticleCourant()) return true;
  ATable->ArticleCourant = avant;
  return false;
}

// Trimmed, ignoring case and accents.
bool LibellesEgaux(core::StringView A, core::StringView B);

// The array's numbers, ascending, without duplicates.
TCardinalDynArray VersTableau(const TypeTableauIndices& ATableau);
// The array's numbers in its order, duplicates kept.
TCardinalDynArray ValeursTableau(const TypeTableauIndices& ATableau);

}  // namespace business::people
