#pragma once
// The printable radar: turns the class results of a student or a class
// into one radar graph (the student's averages, optionally the class's,
// and the general averages as circles) and draws it in one block.
#include <memory>

#include "business/assessment/Type_Note.h"
#include "objectdb/XiClientServeur.h"
#include "print/graphs/GrapheAraignee.h"
#include "print/graphs/ImprimableGrapheResultat.h"

namespace print::graphs {

using business::assessment::TypeNote;

class TImprimableGrapheAraignee : public TImprimableGrapheResultat {
 public:
  struct TypeInfoGraphe {
    String Libelle;
    Integer Etendue = 0;
    double Frequence = 0;
    TColor Color = 0;
    Cardinal OrdreRegroupement = 0;
    Cardinal OrdreDansRegroupement = 0;
  };
  // The rows of one series in bulletin order; local, without idents.
  class TXiInfoGraphe : public objectdb::TXiClientServeur<TypeInfoGraphe> {
   public:
    TXiInfoGraphe() : TXiClientServeur(0) {}
    core::Integer ModeGestionIdent() const override { return 0; }
    static std::unique_ptr<TXiInfoGraphe> CreerTableIndexee();
    // By grouping order, then order within the grouping.
    objectdb::TIndexComparaison<TypeInfoGraphe>* FIndexParOrdre = nullptr;
  };

  TImprimableGrapheAraignee(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASourcesGraphes);

  TOptionsGrapheAraignee& OptionsAraignee();
  std::unique_ptr<TOptionsImprimableGraphe> CreerOptionsGraphe() override;
  void DessinerGraphe(TBlocImpression& ABloc) override;
  void CreerGraphesDeListe(const TListeInfosImpression& AListe, TSourcesGraphes::TListeGraphes& AListeGraphes) override;
  // The general averages of the group's first student (or of its classes).
  void CompleterResultats(const TListeInfosImpression& AListe, const core::TypeTableauIndices& AEleves,
                          Integer ANumeroListe) override;
  TypeInfosImpression GetInfosImpression(Integer AGrapheNumero) override;

  TypeNote FNoteMoyGenEleve = 0;
  TypeNote FNoteMoyGenClasse = 0;
};

// The general averages of the graphs, over the calculation period: thin
// wrappers over the averages module.
// The students of the current class over the calculation period.
core::TypeTableauIndices IndicesDeLaClasseCourante();
TypeNote MoyenneGeneraleDeLaClasse(Cardinal AClasse);
TypeNote MoyenneGeneraleDeLEleveDansLaClasse(Cardinal AEleve, Cardinal AClasse);

}  // namespace print::graphs
