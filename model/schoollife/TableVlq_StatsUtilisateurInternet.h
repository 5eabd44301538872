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
#include "model/shared/Type_TableauFixeDeDomaineJour.h"
#include "webserver/PublicationServeurHttp.h"

namespace model::schoollife {

using core::Byte;
using core::Cardinal;
using core::Integer;
using objectdb::TCardinalDynArray;

// The days of a year's months (model/shared, for the contracts carry it).
using model::shared::TypeTableauAnnuel;
using model::shared::TypeTableauFixeDeDomaineJour;
using core::TypeDomaineJours;

struct TypeStatsUtilisateurInternet {
  Cardinal Ident = 0;
  Byte Espace = 0;  // a webserver::TypeGenreEspace value, in its stored width
  Cardinal NumeroUtilisateur = 0;  // a row of the table the space's users live in
  Cardinal RangUtilisateur = 0;    // 0 in the rows the statistics service makes
  TypeTableauFixeDeDomaineJour Connexion;
};
QUORVEL_DECRIRE_RECORD(TypeStatsUtilisateurInternet, Ident, Espace, NumeroUtilisateur, RangUtilisateur, Connexion)

class TXiStatsUtilisateurInternet_Base : public objectdb::TXiConvention<TypeStatsUtilisateurInternet> {
 public:
  using T = TypeStatsUtilisateurInternet;
  // A space as the rows keep it. One byte, so that the indexes and the
  // check of the user by the space's table order and tell the spaces apart.
  static Byte Stocke(webserver::TypeGenreEspace AEspace) { return static_cast<Byte>(AEspace); }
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
    return NumeroArticleDe(FIndexParEspaceUtilisateurEtRangUtilisateur, &T::Espace, Stocke(AEspace),
                           &T::NumeroUtilisateur, ANumeroUtilisateur, &T::RangUtilisateur, ARangUtilisateur);
  }
  // Every rank of a user in a space, by rank (the first two fields of index 2).
  TCardinalDynArray NumerosArticlesDUtilisateurNumeroEtGenre(Cardinal ANumero, webserver::TypeGenreEspace AGenre) {
    T cle{};
    cle.Espace = Stocke(AGenre);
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
  TIndex FIndexParEspaceUtilisateurEtRangUtilisateur =
      CreerIndexSuivant(Unique, {u"Espace", u"NumeroUtilisateur", u"RangUtilisateur"});  // 2
  TIndex FIndexParEspace = CreerIndexSuivant(NonUnique, {u"Espace"});                     // 3
};

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
 public:
  using TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base;
  // The same rows as NumerosArticlesDUtilisateurNumeroEtGenre, by a walk in article-number order.
  TCardinalDynArray NumerosArticlesDUtilisateurNumero(webserver::TypeGenreEspace AEspace, Cardinal ANumero) {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (const T* s = Lire(n); s->Espace == Stocke(AEspace) && s->NumeroUtilisateur == ANumero) r.push_back(n);
    return r;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeStatsUtilisateurInternet);
