#pragma once
// The punishments' test base with the rest of the discipline tables: the
// file actors, the files, the sanctions and their kinds, the file elements,
// and the product base's association of each element genre with its table.
#include <gtest/gtest.h>

#include "model/schoollife/EssaiPunitions_test.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Sanction.h"

namespace model::schoollife::essai {

class TBaseDiscipline : public TBasePunitions {
 public:
  TBaseDiscipline();
  void InstancierTables() override;
  void InstancierInfoParGenre() override;

  // Rows of their own labels.
  Cardinal Objet();
  Cardinal NatureSanction(TypeGenreSanction AGenre = TypeGenreSanction::GS_Avertissement);
  // A sanction of that student and kind, for a motive of its own.
  TypeSanction Sanction(Cardinal AEleve, Cardinal ANature);
  // A file of that student on that date, for an object of its own.
  TypeDossier Dossier(Cardinal AEleve, TDateTime ADate);
  // A punishment of a kind of its own.
  using TBasePunitions::Punition;
  Cardinal Punition();
  Cardinal Dispense();

  model::shared::TXiActeurDossier* Acteurs;
  TXiDossier* Dossiers;
  TXiNatureSanction* NaturesSanction;
  TXiSanction* Sanctions;
  TXiElementDossier* Elements;
};

}  // namespace model::schoollife::essai
