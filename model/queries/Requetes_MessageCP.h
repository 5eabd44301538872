#pragma once
// Labels of letter and text-message templates and of sent letters, the file
// names of letter templates and the gateway identifier of a sent text
// message. A number naming no row gives an empty text (or the caller's).
// Holds the tables it reads, owns none; main thread only.
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/shared/TableQdr_SMSType.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesMessageCP : public objectdb::TRequetesXi {
 public:
  TRequetesMessageCP(model::shared::TXiFichierExterne* ATableFichierExterne,
                     model::shared::TXiLettreTypeQDR* ATableLettreType,
                     model::shared::TXiLettreEnvoyeeQDR* ATableLettreEnvoyee,
                     model::shared::TXiSMSTypeQDR* ATableSMSType, model::shared::TXiSMSEnvoyeQDR* ATableSMSEnvoye)
      : FTableFichierExterne(ATableFichierExterne),
        FTableLettreType(ATableLettreType),
        FTableLettreEnvoyee(ATableLettreEnvoyee),
        FTableSMSType(ATableSMSType),
        FTableSMSEnvoye(ATableSMSEnvoye) {}
  TRequetesMessageCP(const TRequetesMessageCP&) = delete;
  TRequetesMessageCP& operator=(const TRequetesMessageCP&) = delete;

  core::String NomFichierFichierExterneNumero(core::Cardinal ANumeroFichierExterne) const;
  // With AAvecTexteSiVide, an empty label of an existing template reads as
  // the translated "Supprimé".
  core::String LibelleLettreTypeNumero(core::Cardinal ANumeroLettreType, bool AAvecTexteSiVide) const;
  // ATexteSiInexistant for a missing template, else its label, even empty.
  core::String LibelleLettreTypeNumero(core::Cardinal ANumeroLettreType, const core::String& ATexteSiInexistant) const;
  core::String NomFichierLettreTypeNumero(core::Cardinal ANumeroLettreType) const;
  core::String LibelleLettreEnvoyeeNumero(core::Cardinal ANumeroLettreEnvoyee) const;
  core::String LibelleSMSTypeNumero(core::Cardinal ANumeroSMSType) const;
  core::String JQSMIDSMSEnvoyeNumero(core::Cardinal ANumeroSMSEnvoye) const;

 private:
  model::shared::TXiFichierExterne* FTableFichierExterne;
  model::shared::TXiLettreTypeQDR* FTableLettreType;
  model::shared::TXiLettreEnvoyeeQDR* FTableLettreEnvoyee;
  model::shared::TXiSMSTypeQDR* FTableSMSType;
  model::shared::TXiSMSEnvoyeQDR* FTableSMSEnvoye;
};

}  // namespace model::queries
