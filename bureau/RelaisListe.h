#pragma once
// The string list's methods that a dressed list (the skinned list, the
// sorted list) forwards to its inner list unchanged. TListe gives ListeRelayee().
#include <memory>

#include "bureau/ZkTStringList.h"

namespace bureau {

template <class TListe>
class TRelaisListe {
 public:
  void InvalidateRow(core::Integer ARow) { ListeRelayee().InvalidateRow(ARow); }
  void InvalidateCol(core::Integer ACol) { ListeRelayee().InvalidateCol(ACol); }
  bool AjouterSelection(core::Cardinal ANoLigne) { return ListeRelayee().AjouterSelection(static_cast<core::Integer>(ANoLigne)); }
  bool EnleverSelection(core::Cardinal ANoLigne) { return ListeRelayee().EnleverSelection(static_cast<core::Integer>(ANoLigne)); }
  void DeselectionnerLignes() { ListeRelayee().DeselectionnerLignes(); }
  core::Cardinal NombreLignesSelectionnees() const { return ListeRelayee().NombreLignesSelectionnees(); }
  void AfficherLigneSelectionnee() { ListeRelayee().AfficherLigneSelectionnee(); }
  void InitialiserNombreLignes(core::Cardinal ANombreLignes, core::Cardinal AModeAffichage, core::Cardinal APremiereLigne) {
    ListeRelayee().InitialiserNombreLignes(static_cast<core::Integer>(ANombreLignes), static_cast<core::Integer>(AModeAffichage),
                                    APremiereLigne);
  }
  core::Cardinal AjouterColonne(std::unique_ptr<ui::TInfoColonne> AColonne) {
    return ListeRelayee().Colonnes().AjouterColonne(std::move(AColonne));
  }
  bool SupprimerColonne(core::Cardinal ANumeroColonne) { return ListeRelayee().Colonnes().SupprimerColonne(ANumeroColonne); }
  void DefinirHintColonne(core::Cardinal ANoColonne, const core::String& AHint) {
    ListeRelayee().Colonnes().DefinirHintColonne(static_cast<core::Integer>(ANoColonne), AHint);
  }
  void DefinirOrdreCreation(core::Cardinal ANoColonne, core::Cardinal APosition) {
    ListeRelayee().Colonnes().DefinirOrdreCreation(ANoColonne, APosition);
  }
  core::String NomColonneALaPosition(core::Integer APosition) const { return ListeRelayee().Colonnes().NomColonneALaPosition(APosition); }
  core::Integer PositionColParNom(const core::String& ANom) const { return ListeRelayee().Colonnes().PositionColParNom(ANom); }
  platform::TRect CellRect(core::Integer ACol, core::Integer ARow) const { return ListeRelayee().CellRect(ACol, ARow); }
  void CalcDrawInfo(ui::TListZkTDrawInfo& D) const { ListeRelayee().CalcDrawInfo(D); }
  ui::TListCoord CalcCoordFromPoint(core::Integer X, core::Integer Y, const ui::TListZkTDrawInfo& D) const {
    return ListeRelayee().CalcCoordFromPoint(X, Y, D);
  }
  core::Integer LargeurColonne(core::Integer I) const { return ListeRelayee().LargeurColonne(I); }
  core::Integer HauteurLigne(core::Integer I) const { return ListeRelayee().HauteurLigne(I); }
  core::Integer NumeroColonneAffichee(core::Integer APosition) const { return ListeRelayee().Colonnes().NumeroColonneAffichee(APosition); }
  core::Integer NumeroColonneOrdre(core::Integer APosition) const { return ListeRelayee().Colonnes().NumeroColonneOrdre(APosition); }
  core::Integer NumeroColonneParNom(const core::String& ANom) const { return ListeRelayee().Colonnes().NumeroColonneParNom(ANom); }
  core::Integer PositionOrdreColonne(core::Integer ANumero) const { return ListeRelayee().Colonnes().PositionOrdreColonne(ANumero); }
  core::Integer LargeurColonneNumero(core::Integer ANumero) const { return ListeRelayee().Colonnes().LargeurColonneNumero(ANumero); }
  void DefinirLargeurColonneNumero(core::Integer ANumero, core::Integer ALargeur) {
    ListeRelayee().Colonnes().DefinirLargeurColonneNumero(ANumero, ALargeur);
  }
  core::Integer LargeurColonneParNom(const core::String& ANom) const { return ListeRelayee().Colonnes().LargeurColonneParNom(ANom); }
  void DefinirLargeurColonneParNom(const core::String& ANom, core::Integer ALargeur) {
    ListeRelayee().Colonnes().DefinirLargeurColonneParNom(ANom, ALargeur);
  }
  core::String NomColonneNumero(core::Integer ANumero) const { return ListeRelayee().Colonnes().NomColonneNumero(ANumero); }
  bool ColonneAffichee(core::Integer ANumero) const { return ListeRelayee().Colonnes().ColonneAfficheeNumero(ANumero); }
  core::Integer LigneSelectionnee(core::Integer N) const { return ListeRelayee().LigneSelectionnee(N); }


 protected:
  ~TRelaisListe() = default;

 private:
  TZkTStringList& ListeRelayee() const { return static_cast<const TListe&>(*this).Liste(); }
};

}  // namespace bureau
