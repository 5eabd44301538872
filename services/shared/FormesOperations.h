#pragma once
// The shapes every data-service operation takes, written once for both
// layers:
// - EnTransaction: the body runs in a transaction nested in the caller's;
//   committed at its end, rolled back when anything raises (the same
//   exception goes on);
// - the single-record shapes: ModifierArticle (read, change, write back, no
//   transaction: the write joins the caller's), ModifierArticleModifiable
//   (the same after VerifierModifiable: the direct setter),
//   ModifierEnregistrement (a whole record written with the stored Ident),
//   CreerSurModele and CreerArticle (a record as given, or the table's blank
//   record filled in), SupprimerArticle (VerifierSupprimable, then cascades
//   and the deletion in one transaction);
// - OperationTableau: the single operation run for each number of an array,
//   each element's outcome recorded in a partial result under the option
//   (as the partial result's contract has it); no transaction encloses the
//   loop, so the elements done stay done when a later one fails.
// Only exceptions of the system's base class (std::exception) are recorded
// in a partial result; any other thrown object goes through unrecorded.
#include <type_traits>
#include <utility>

#include "services/shared/ResultatBase.h"
#include "services/shared/ServicesBaseTransactionnel.h"

namespace services::shared {

using objectdb::TypeOptionOperationTableau;

// Rolls back on destruction unless committed.
class TGardeTransaction {
 public:
  explicit TGardeTransaction(TRef<objectdb::ITransactionBase> ATransaction) : FTransaction(std::move(ATransaction)) {}
  TGardeTransaction(const TGardeTransaction&) = delete;
  TGardeTransaction& operator=(const TGardeTransaction&) = delete;
  ~TGardeTransaction();
  void Commit();

 private:
  TRef<objectdb::ITransactionBase> FTransaction;
};

template <class F>
decltype(auto) EnTransaction(const TServicesBaseTransactionnel& AService, F&& ACorps) {
  TGardeTransaction garde(AService.CreerTransaction(false));
  if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
    std::forward<F>(ACorps)();
    garde.Commit();
  } else {
    auto r = std::forward<F>(ACorps)();
    garde.Commit();
    return r;
  }
}

template <class T, class F>
void ModifierArticle(objectdb::TXiClientServeur<T>& ATable, Cardinal ANumero, F&& AChanger) {
  T article = ATable.Get(ANumero);
  std::forward<F>(AChanger)(article);
  ATable.ModifierCS(ANumero, article);
}

template <class T, class F>
void ModifierArticleModifiable(objectdb::TXiClientServeur<T>& ATable, Cardinal ANumero, F&& AChanger) {
  TServicesBase::VerifierModifiable(ATable, ANumero);
  ModifierArticle(ATable, ANumero, std::forward<F>(AChanger));
}

// The caller's Ident is never used: the stored one is kept.
template <class T>
void ModifierEnregistrement(objectdb::TXiClientServeur<T>& ATable, Cardinal ANumero, const T& AArticle) {
  const T stocke = ATable.Get(ANumero);
  T article = AArticle;
  ATable.SetIdent_(&article, ATable.GetIdent_(&stocke));
  ATable.ModifierCS(ANumero, article);
}

template <class T>
Cardinal CreerSurModele(objectdb::TXiClientServeur<T>& ATable, const T& AArticle) {
  T article = AArticle;
  return ATable.CreerCS(article);
}

template <class T, class F>
Cardinal CreerArticle(objectdb::TXiClientServeur<T>& ATable, F&& ARemplir) {
  T article;
  ATable.InitialiserArticle(article);
  std::forward<F>(ARemplir)(article);
  return ATable.CreerCS(article);
}

// ACascades changes or deletes, through their services, the rows that refer
// to the one deleted.
template <class F>
void SupprimerArticle(const TServicesBaseTransactionnel& AService, objectdb::TXiClientServeur_& ATable,
                      Cardinal ANumero, F&& ACascades) {
  TServicesBase::VerifierSupprimable(ATable, ANumero);
  EnTransaction(AService, [&] {
    std::forward<F>(ACascades)();
    ATable.DetruireCS(ANumero);
  });
}

enum class TypeResultatTableau : uint8_t { Suppression, Modification, Creation };
// Which exceptions an array operation records: all of the system's family,
// or only those carrying a result (any other ends the operation).
enum class TypeExceptionsRetenues : uint8_t { Toutes, Resultats };

// The partial result of that kind, bound to ATable (the service's own).
TRef<objectdb::IGestionResultatOperationTableau> NouveauResultatTableau(TypeResultatTableau AGenre,
                                                                        objectdb::TXiClientServeur_* ATable);

// AUnitaire(numero) runs the single operation and returns its result (or nothing).
template <class F>
[[nodiscard]] TRef<core::IResultat> OperationTableau(TypeResultatTableau AGenre, objectdb::TXiClientServeur_* ATable,
                                                     const core::TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                                     F&& AUnitaire,
                                                     TypeExceptionsRetenues ARetenues = TypeExceptionsRetenues::Toutes) {
  auto partiel = NouveauResultatTableau(AGenre, ATable);
  const core::TCardinalDynArray numeros = ANumeros;  // an element's operation may change the caller's array
  for (const Cardinal numero : numeros) {
    TRef<core::IResultat> resultat;
    try {
      if constexpr (std::is_void_v<std::invoke_result_t<F&, Cardinal>>) AUnitaire(numero);
      else resultat = AUnitaire(numero);
    } catch (const core::EResultat& e) {
      partiel->TraiterException(e, numero, AOption);
      continue;
    } catch (const std::exception& e) {
      if (ARetenues == TypeExceptionsRetenues::Resultats) throw;
      partiel->TraiterException(e, numero, AOption);
      continue;
    }
    partiel->TraiterResultat(resultat, numero, AOption);
  }
  return partiel->ResultatFinal(AOption);
}

// The array form of a single operation that returns nothing, where only the
// failures are recorded: an element that passes counts no success.
template <class F>
[[nodiscard]] TRef<core::IResultat> EchecsTableau(TypeResultatTableau AGenre, objectdb::TXiClientServeur_& ATable,
                                                  const core::TCardinalDynArray& ANumeros,
                                                  TypeOptionOperationTableau AOption, F&& AUnitaire) {
  static_assert(std::is_void_v<std::invoke_result_t<F&, Cardinal>>, "a single operation that returns nothing");
  auto partiel = NouveauResultatTableau(AGenre, &ATable);
  const core::TCardinalDynArray numeros = ANumeros;
  for (const Cardinal numero : numeros) {
    try {
      AUnitaire(numero);
    } catch (const std::exception& e) {
      partiel->TraiterException(e, numero, AOption);
    }
  }
  return partiel->ResultatFinal(AOption);
}
template <class F>
[[nodiscard]] TRef<core::IResultat> ModifierTableauEchecs(objectdb::TXiClientServeur_& ATable,
                                                          const core::TCardinalDynArray& ANumeros,
                                                          TypeOptionOperationTableau AOption, F&& AModifier) {
  return EchecsTableau(TypeResultatTableau::Modification, ATable, ANumeros, AOption, std::forward<F>(AModifier));
}
template <class F>
[[nodiscard]] TRef<core::IResultat> SupprimerTableauEchecs(objectdb::TXiClientServeur_& ATable,
                                                           const core::TCardinalDynArray& ANumeros,
                                                           TypeOptionOperationTableau AOption, F&& ASupprimer) {
  return EchecsTableau(TypeResultatTableau::Suppression, ATable, ANumeros, AOption, std::forward<F>(ASupprimer));
}

// SupprimerTableau, Supprimer...Tableau: the deletion array operation.
template <class F>
[[nodiscard]] TRef<core::IResultat> SupprimerTableau(objectdb::TXiClientServeur_& ATable, const core::TCardinalDynArray& ANumeros,
                                                     TypeOptionOperationTableau AOption, F&& ASupprimer) {
  return OperationTableau(TypeResultatTableau::Suppression, &ATable, ANumeros, AOption, std::forward<F>(ASupprimer));
}
// SupprimerToutes: the same over every row of the table, in table order.
template <class F>
[[nodiscard]] TRef<core::IResultat> SupprimerToutes(objectdb::TXiClientServeur_& ATable, TypeOptionOperationTableau AOption,
                                                    F&& ASupprimer) {
  return SupprimerTableau(ATable, ATable.NumerosArticles(), AOption, std::forward<F>(ASupprimer));
}
// Modifier...Tableau and the other array changes.
template <class F>
[[nodiscard]] TRef<core::IResultat> ModifierTableau(objectdb::TXiClientServeur_& ATable, const core::TCardinalDynArray& ANumeros,
                                                    TypeOptionOperationTableau AOption, F&& AModifier) {
  return OperationTableau(TypeResultatTableau::Modification, &ATable, ANumeros, AOption, std::forward<F>(AModifier));
}

}  // namespace services::shared
