#pragma once
// The grade-report templates. Every setter reads the row, sets its one field
// (texts cut to the field's capacity) and writes it back without a
// transaction of its own; only the label and the rank flag are refused on
// the standard template, the other setters only need the row to exist.
// Deleting a template first gives its classes the standard template through
// the class service, in one transaction with the deletion: without a class
// service a template still used by classes stays.
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceMaquetteReleve : public TServiceVlqDe<model::contracts::IServiceMaquetteReleve> {
 public:
  using TServiceVlqDe<model::contracts::IServiceMaquetteReleve>::TServiceDe;
  model::assessment::TXiMaquetteReleve& Table() const { return *BaseVlq(FBaseXiVlq).XiMaquetteReleve(); }

  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumero, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTitreReleve(Cardinal ANumero, const String& ATitreReleve) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherEnteteEtablissement(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNomEntete(Cardinal ANumero, const String& ANomEntete) override;
  // AD_NePasAfficher also clears both addressee flags, AD_AfficherNom the
  // envelope flag only; AD_AfficherAdresse keeps them. A value outside the
  // three raises ERangeError and writes nothing.
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherDestinataire(
      Cardinal ANumero, model::contracts::TypeAffichageDestinataire AAfficherDestinataire) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDestinataireNomPlusPrenom(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDestinataireFormatEnveloppe(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherCadreAdresse(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherConseilDeClasse(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherMEF(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficher2ndPrenom(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherEffectif(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherSanction(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherPunition(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherRetard(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherAbsenceInjustifiees(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherHCoursManquees(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherAbsence(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherNaissance(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherPhotoEleve(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherNoNational(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherRegime(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherRedoublant(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherEtabPrecedent(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherProfPrincipal(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherCommentaire(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherCoefficients(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherMoyenneDevoirs(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficheMoyennesAnneeEtPeriode(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficheMoyennesInfEtSup(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherAppreciations(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherAppreciationParSousService(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherAppreciationPiedDeReleve(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAppliquerOrdreMatiereBulletin(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierOrientationPortrait(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherSignature(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherNomSignataire(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherDate(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherDateDevoir(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherMoyenneGenerale(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherMoyenneClasse(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherClassement(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAfficherMention(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTexteMention(Cardinal ANumero, const String& ATexteMention) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAjoutMentionNoDePage(Cardinal ANumero, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNomSignataire(Cardinal ANumero, const String& ANomSignataire) override;
  // The two footer-block setters change that block only; a block outside
  // the enumeration raises ERangeError and writes nothing.
  [[nodiscard]] TRef<core::IResultat> ModifierAvecCadreEsthetiqueReleve(Cardinal ANumero,
                                                                        model::contracts::TypeBlocsPiedDeReleve ABloc,
                                                                        bool AAvecCadre) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCouleurFondEsthetiqueReleve(Cardinal ANumero,
                                                                          model::contracts::TypeBlocsPiedDeReleve ABloc,
                                                                          core::Integer ACouleur) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableauDes(const core::TCardinalDynArray& ANumeros,
                                                          objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::product
