#pragma once
// The daily statistics of the web spaces' pages: one row per tab, space and
// day (the date as stored: a time of day finds nothing). No built-in row.
// The space is kept as the value of the web server's TypeGenreEspace in its
// stored width, one byte, which the index orders.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_GenreOngletInternet.h"

namespace model::shared {

struct TypeStatsPageInternet {
  Cardinal Ident = 0;
  TypeGenreOngletInternet Onglet = TypeGenreOngletInternet::Onglet_General_Racine;
  Byte Espace = 0;
  TDateTime Date = 0;
  Cardinal NombreDAcces = 0;
  Cardinal NombreDeVisualisation = 0;
  TDateTime TempsSurPage = 0;  // a duration
};
QUORVEL_DECRIRE_RECORD(TypeStatsPageInternet, Ident, Onglet, Espace, Date, NombreDAcces, NombreDeVisualisation,
                       TempsSurPage)

class TXiStatsPageInternet_Base : public TXiConvention<TypeStatsPageInternet> {
 public:
  Cardinal NumeroArticleDOngletEspaceEtDate(TypeGenreOngletInternet AOnglet, Byte AEspace, TDateTime ADate) {
    return NumeroArticleDe(FIndexParOngletEspaceEtDate, &TypeStatsPageInternet::Onglet, AOnglet,
                           &TypeStatsPageInternet::Espace, AEspace, &TypeStatsPageInternet::Date, ADate);
  }
  TIndex IndexParOngletEspaceEtDate() const { return FIndexParOngletEspaceEtDate; }
  TIndex IndexParEspaceEtDate() const { return FIndexParEspaceEtDate; }

 protected:
  TIndex FIndexParOngletEspaceEtDate = CreerIndexSuivant(Unique, {u"Onglet", u"Espace", u"Date"});  // 2
  TIndex FIndexParEspaceEtDate = CreerIndexSuivant(NonUnique, {u"Espace", u"Date"});               // 3
};

class TXiStatsPageInternet : public TXiStatsPageInternet_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeStatsPageInternet);
