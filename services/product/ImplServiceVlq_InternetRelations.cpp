#include "services/product/ImplServiceVlq_InternetRelations.h"

#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using model::shared::TypeGenreInternetPublic;
using TRes = core::TRef<core::IResultat>;
using OOT = objectdb::TypeOptionOperationTableau;

namespace {

model::queries::TBaseXiVlq& B(objectdb::TBaseXi* ABase) { return BaseVlq(ABase); }

// A member of an audience added to the item or event ANumeroCible of
// ACible: the member checked in the table of its kind (0 allowed), the item
// or event checked (0 refused), then a new row (unread, where it is kept).
template <class D, class TTable>
Cardinal AjouterPublic(model::queries::TBaseXiVlq& ABase, TTable& ATable, mc::TypeGenreInternetPublic AGenre,
                       Cardinal ANumeroArticle, Cardinal ANumeroCible, typename D::TTableCible& ACible) {
  const auto genre = shared::Enumere<TypeGenreInternetPublic>(AGenre);
  objectdb::TXiClientServeur_* table =
      ABase.InfoParGenre().TableDuGenre(&core::DescriptionDe<TypeGenreInternetPublic>(), static_cast<core::Byte>(genre));
  if (!table) throw objectdb::EExceptionArticleInexistant(&ATable, ANumeroArticle);
  table->VerifierReference(ANumeroArticle, true);
  ACible.VerifierReference(ANumeroCible, false);
  return shared::CreerArticle(ATable, [&](typename D::T& r) {
    r.GenrePublic = genre;
    r.NumeroPublic = ANumeroArticle;
    r.*D::Cible = ANumeroCible;
  });
}

// The creation array operation over AAjouter(member).
template <class F>
TRes AjouterTableauPublics(objectdb::TXiClientServeur_& ATable, const core::TCardinalDynArray& ANumeros, OOT AOption,
                           F&& AAjouter) {
  return shared::OperationTableau(shared::TypeResultatTableau::Creation, &ATable, ANumeros, AOption,
                                  [&](Cardinal n) {
                                    Cardinal cree = 0;
                                    return AAjouter(n, cree);
                                  });
}

template <class F>
TRes SupprimerTableauDe(objectdb::TXiClientServeur_& ATable, const core::TCardinalDynArray& ANumeros, OOT AOption,
                        F&& ASupprimer) {
  return shared::SupprimerTableau(ATable, ANumeros, AOption, std::forward<F>(ASupprimer));
}

// A document link: the stored row must exist, the given one is written
// with its Ident; a deletion asks the table first.
template <class T, class TTable>
TRes ModifierLien(TTable& ATable, Cardinal ANumero, const T& ALien) {
  shared::ModifierEnregistrement(ATable, ANumero, ALien);
  return {};
}
inline TRes SupprimerLien(objectdb::TXiClientServeur_& ATable, Cardinal ANumero) {
  shared::TServicesBase::VerifierSupprimable(ATable, ANumero);
  ATable.DetruireCS(ANumero);
  return {};
}

}  // namespace

// --- a news item's audience

void TServiceInternetRelationActualitePublic::CreerSurModele(
    const mc::TypeInternetRelationActualitePublic& AInternetRelationActualitePublic, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*B(FBaseXiVlq).XiInternetRelationActualitePublic(),
                                       LigneDe<sl::TypeInternetRelationActualitePublic>(AInternetRelationActualitePublic));
}

TRes TServiceInternetRelationActualitePublic::AjouterPublicAActualite(mc::TypeGenreInternetPublic AGenreArticle,
                                                                      Cardinal ANumeroArticle,
                                                                      Cardinal ANumeroInternetActualite,
                                                                      Cardinal& ANumeroCree) {
  auto& b = B(FBaseXiVlq);
  ANumeroCree = AjouterPublic<sl::TDescriptionRelationActualitePublic>(
      b, *b.XiInternetRelationActualitePublic(), AGenreArticle, ANumeroArticle, ANumeroInternetActualite,
      *b.XiInternetInfosDiverses());
  return {};
}

TRes TServiceInternetRelationActualitePublic::AjouterTableauPublicsAActualite(
    mc::TypeGenreInternetPublic AGenreArticles, const core::TCardinalDynArray& ANumerosArticles,
    Cardinal ANumeroInternetActualite, OOT AOption) {
  return AjouterTableauPublics(*B(FBaseXiVlq).XiInternetRelationActualitePublic(), ANumerosArticles, AOption,
                               [&](Cardinal n, Cardinal& cree) {
                                 return AjouterPublicAActualite(AGenreArticles, n, ANumeroInternetActualite, cree);
                               });
}

TRes TServiceInternetRelationActualitePublic::ModifierActualiteLu(Cardinal ANumeroRelation, bool AActualiteLu) {
  shared::ModifierArticle(*B(FBaseXiVlq).XiInternetRelationActualitePublic(), ANumeroRelation,
                          [&](sl::TypeInternetRelationActualitePublic& r) { r.ActualiteLu = AActualiteLu; });
  return {};
}

TRes TServiceInternetRelationActualitePublic::SupprimerRelation(Cardinal ANumero) {
  DetruireVerifie(*B(FBaseXiVlq).XiInternetRelationActualitePublic(), ANumero);
  return {};
}

TRes TServiceInternetRelationActualitePublic::SupprimerTableauRelations(const core::TCardinalDynArray& ATableau,
                                                                        OOT AOption) {
  return SupprimerTableauDe(*B(FBaseXiVlq).XiInternetRelationActualitePublic(), ATableau, AOption,
                            [this](Cardinal n) { return SupprimerRelation(n); });
}

// --- an agenda event's audience

void TServiceInternetRelationEvenementPublic::CreerSurModele(
    const mc::TypeInternetRelationEvenementPublic& AInternetRelationEvenementPublic, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*B(FBaseXiVlq).XiInternetRelationEvenementPublic(),
                                       LigneDe<sl::TypeInternetRelationEvenementPublic>(AInternetRelationEvenementPublic));
}

TRes TServiceInternetRelationEvenementPublic::AjouterPublicAEvenement(mc::TypeGenreInternetPublic AGenreArticle,
                                                                      Cardinal ANumeroArticle,
                                                                      Cardinal ANumeroInternetEvenement,
                                                                      Cardinal& ANumeroCree) {
  auto& b = B(FBaseXiVlq);
  ANumeroCree = AjouterPublic<sl::TDescriptionRelationEvenementPublic>(
      b, *b.XiInternetRelationEvenementPublic(), AGenreArticle, ANumeroArticle, ANumeroInternetEvenement,
      *b.XiInternetEvenement());
  return {};
}

TRes TServiceInternetRelationEvenementPublic::AjouterTableauPublicsAEvenement(
    mc::TypeGenreInternetPublic AGenreArticles, const core::TCardinalDynArray& ANumerosArticles,
    Cardinal ANumeroInternetEvenement, OOT AOption) {
  return AjouterTableauPublics(*B(FBaseXiVlq).XiInternetRelationEvenementPublic(), ANumerosArticles, AOption,
                               [&](Cardinal n, Cardinal& cree) {
                                 return AjouterPublicAEvenement(AGenreArticles, n, ANumeroInternetEvenement, cree);
                               });
}

TRes TServiceInternetRelationEvenementPublic::SupprimerRelation(Cardinal ANumero) {
  DetruireVerifie(*B(FBaseXiVlq).XiInternetRelationEvenementPublic(), ANumero);
  return {};
}

TRes TServiceInternetRelationEvenementPublic::SupprimerTableauRelations(const core::TCardinalDynArray& ATableau,
                                                                        OOT AOption) {
  return SupprimerTableauDe(*B(FBaseXiVlq).XiInternetRelationEvenementPublic(), ATableau, AOption,
                            [this](Cardinal n) { return SupprimerRelation(n); });
}

// --- a news item's documents

TRes TServiceInternetRelationActualiteDocJointEtablissement::CreerSurModele(const TLien& ALien, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*B(FBaseXiVlq).XiInternetRelationActualiteDocJointEtablissement(),
                                       LigneDe<sl::TypeInternetRelationActualiteDocJointEtablissement>(ALien));
  return {};
}

TRes TServiceInternetRelationActualiteDocJointEtablissement::Creer(Cardinal ANumeroDocJointEtablissement,
                                                                   Cardinal ANumeroInternetActualite,
                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*B(FBaseXiVlq).XiInternetRelationActualiteDocJointEtablissement(),
                                     [&](sl::TypeInternetRelationActualiteDocJointEtablissement& r) {
                                       r.NumeroDocJointEtablissement = ANumeroDocJointEtablissement;
                                       r.NumeroInternetActualite = ANumeroInternetActualite;
                                     });
  return {};
}

TRes TServiceInternetRelationActualiteDocJointEtablissement::Modifier(Cardinal ANumero, const TLien& ALien) {
  return ModifierLien(*B(FBaseXiVlq).XiInternetRelationActualiteDocJointEtablissement(), ANumero,
                      LigneDe<sl::TypeInternetRelationActualiteDocJointEtablissement>(ALien));
}

TRes TServiceInternetRelationActualiteDocJointEtablissement::Supprimer(Cardinal ANumero) {
  return SupprimerLien(*B(FBaseXiVlq).XiInternetRelationActualiteDocJointEtablissement(), ANumero);
}

TRes TServiceInternetRelationActualiteDocJointEtablissement::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                              OOT AOption) {
  return SupprimerTableauDe(*B(FBaseXiVlq).XiInternetRelationActualiteDocJointEtablissement(), ATableau, AOption,
                            [this](Cardinal n) { return Supprimer(n); });
}

// --- an agenda event's documents

TRes TServiceInternetRelationEvenementDocJointEtablissement::CreerSurModele(const TLien& ALien, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*B(FBaseXiVlq).XiInternetRelationEvenementDocJointEtablissement(),
                                       LigneDe<sl::TypeInternetRelationEvenementDocJointEtablissement>(ALien));
  return {};
}

TRes TServiceInternetRelationEvenementDocJointEtablissement::Creer(Cardinal ANumeroDocJointEtablissement,
                                                                   Cardinal ANumeroInternetEvenement,
                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*B(FBaseXiVlq).XiInternetRelationEvenementDocJointEtablissement(),
                                     [&](sl::TypeInternetRelationEvenementDocJointEtablissement& r) {
                                       r.NumeroDocJointEtablissement = ANumeroDocJointEtablissement;
                                       r.NumeroInternetEvenement = ANumeroInternetEvenement;
                                     });
  return {};
}

TRes TServiceInternetRelationEvenementDocJointEtablissement::Modifier(Cardinal ANumero, const TLien& ALien) {
  return ModifierLien(*B(FBaseXiVlq).XiInternetRelationEvenementDocJointEtablissement(), ANumero,
                      LigneDe<sl::TypeInternetRelationEvenementDocJointEtablissement>(ALien));
}

TRes TServiceInternetRelationEvenementDocJointEtablissement::Supprimer(Cardinal ANumero) {
  return SupprimerLien(*B(FBaseXiVlq).XiInternetRelationEvenementDocJointEtablissement(), ANumero);
}

TRes TServiceInternetRelationEvenementDocJointEtablissement::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                              OOT AOption) {
  return SupprimerTableauDe(*B(FBaseXiVlq).XiInternetRelationEvenementDocJointEtablissement(), ATableau, AOption,
                            [this](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
