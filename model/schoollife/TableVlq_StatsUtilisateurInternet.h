#pragma once
// The days on which each user of a web space connected, month by month: one
// row per space, user and rank, the user a row of the table the base
// associates with the space (none for the common, mobile and administration
// spaces, whose user numbers are not checked).
//
// Months: entry 0 of Connexion is January, 11 December, in calendar order,
// wherever days are recorded or shown; the table, the stored formats and the
// statistics service carry the twelve entries by index and never turn one
// into a month themselves.
#include <array>

#include "core/Domaine.h"
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "webserver/PublicationServeurHttp.h"

namespace model::schoollife {

using core::Byte;
using core::Cardinal;
using core::Integer;
using objectdb::TCardinalDynArray;

// The days 1 to 31 of one month, held in 32 bits (bit d for day d).
using core::TypeDomaineJours;
static_assert(TypeDomaineJours::kOctets == 4, "a month's days are held in 32 bits");
using TypeTableauAnnuel = std::array<TypeDomaineJours, 12>;

// Twelve months of days, copied whole; one month is read or written only
// through GetValeurs and SetValeurs, which ignore an index outside 0 to 11.
struct TypeTableauFixeDeDomaineJour {
  TypeTableauAnnuel FValeurs{};

  TypeDomaineJours GetValeurs(Integer AIndice) const {
    return AIndice < 0 || AIndice > 11 ? TypeDomaineJours() : FValeurs[static_cast<size_t>(AIndice)];
  }
  void SetValeurs(Integer AIndice, const TypeDomaineJours& AJours) {
    if (AIndice >= 0 && AIndice <= 11) FValeurs[static_cast<size_t>(AIndice)] = AJours;
  }
  friend bool operator==(const TypeTableauFixeDeDomaineJour&, const TypeTableauFixeDeDomaineJour&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeTableauFixeDeDomaineJour, FValeurs)

struct TypeStatsUtilisateurInternet {
  Cardinal Ident = 0;
  webserver::TypeGenreEspace Espace{};
  Cardinal NumeroUtilisateur = 0;  // a row of the table the space's users live in
  Cardinal RangUtilisateur = 0;    // 0 in the rows the statistics service makes
  TypeTableauFixeDeDomaineJour Connexion;
};
QUORVEL_DECRIRE_RECORD(TypeStatsUtilisateurInternet, Ident, Espace, NumeroUtilisateur, RangUtilisateur, Connexion)

class TXiStatsUtilisateurInternet_Base : public objectdb::TXiConvention<TypeStatsUtilisateurInternet> {
 public:
  using T = TypeStatsUtilisateurInternet;
  TXiStatsUtilisateurInternet_Base(model::assessment::TXiEleve* ATableEleve,
                                   model::shared::TXiInspecteurPedagogique* ATableInspecteurPedagogique,
                                   TXiMaitreDeStage* ATableMaitreDeStage, model::shared::TXiPersonnel* ATablePersonnel,
                                   model::shared::TXiProfesseur* ATableProfesseur,
                                   model::shared::TXiResponsable* ATableResponsable)
      : FTableEleve(ATableEleve),
        FTableInspecteurPedagogique(ATableInspecteurPedagogique),
        FTableMaitreDeStage(ATableMaitreDeStage),
        FTablePersonnel(ATablePersonnel),
        FTableProfesseur(ATableProfesseur),
        FTableResponsable(ATableResponsable) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferenceDuGenre<webserver::TypeGenreEspace>(u"NumeroUtilisateur", u"Espace", false);
  }

  Cardinal NumeroArticleDEspaceUtilisateurEtRangUtilisateur(webserver::TypeGenreEspace AEspace,
                                                           Cardinal ANumeroUtilisateur, Cardinal ARangUtilisateur) {
    return NumeroArticleDe(FIndexParEspaceUtilisateurEtRangUtilisateur, &T::Espace, AEspace, &T::NumeroUtilisateur,
                           ANumeroUtilisateur, &T::RangUtilisateur, ARangUtilisateur);
  }
  // Every rank of a user in a space, by rank (the first two fields of index 2).
  TCardinalDynArray NumerosArticlesDUtilisateurNumeroEtGenre(Cardinal ANumero, webserver::TypeGenreEspace AGenre) {
    T cle{};
    cle.Espace = AGenre;
    cle.NumeroUtilisateur = ANumero;
    return FIndexParEspaceUtilisateurEtRangUtilisateur->TrouverNumeros(cle, 2);
  }
  TIndex IndexParEspaceUtilisateurEtRangUtilisateur() const { return FIndexParEspaceUtilisateurEtRangUtilisateur; }
  TIndex IndexParEspace() const { return FIndexParEspace; }

 protected:
  model::assessment::TXiEleve* FTableEleve;                               // not owned
  model::shared::TXiInspecteurPedagogique* FTableInspecteurPedagogique;  // not owned
  TXiMaitreDeStage* FTableMaitreDeStage;                                 // not owned
  model::shared::TXiPersonnel* FTablePersonnel;                           // not owned
  model::shared::TXiProfesseur* FTableProfesseur;                         // not owned
  model::shared::TXiResponsable* FTableResponsable;                       // not owned
  // The space's enumeration has no comparator to name it by: both indexes
  // order the rows through a method (space, then user, then rank).
  static int ComparerParEspaceUtilisateurEtRang(const T& A, const T& B, int ANiveau) {
    const auto comparer = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    if (const int c = comparer(static_cast<Integer>(A.Espace), static_cast<Integer>(B.Espace)); c || ANiveau == 1)
      return c;
    if (const int c = comparer(A.NumeroUtilisateur, B.NumeroUtilisateur); c || ANiveau == 2) return c;
    return comparer(A.RangUtilisateur, B.RangUtilisateur);
  }
  static int ComparerParEspace(const T& A, const T& B, int) { return ComparerParEspaceUtilisateurEtRang(A, B, 1); }
  TIndex FIndexParEspaceUtilisateurEtRangUtilisateur =
      CreerIndexSuivant(Unique, &ComparerParEspaceUtilisateurEtRang);   // 2
  TIndex FIndexParEspace = CreerIndexSuivant(NonUnique, &ComparerParEspace);  // 3
};

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
 public:
  using TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base;
  // The same rows as NumerosArticlesDUtilisateurNumeroEtGenre, by a walk in article-number order.
  TCardinalDynArray NumerosArticlesDUtilisateurNumero(webserver::TypeGenreEspace AEspace, Cardinal ANumero) {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (const T* s = Lire(n); s->Espace == AEspace && s->NumeroUtilisateur == ANumero) r.push_back(n);
    return r;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeStatsUtilisateurInternet);
