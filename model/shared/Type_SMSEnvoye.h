#pragma once
// One sent text message with what the gateway answered. Kinds are the
// ordinals of TypeGenreIndividuMessage in 32-bit integers; names, class and
// telephone number stay as sent, so the row still tells whom it concerned
// once that person is deleted (the number then becomes 0).
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"
#include "model/shared/Type_Message.h"

namespace model::shared {

struct TypeSMSEnvoye {
  core::Cardinal Ident = 0;
  core::String JQSMID;  // the gateway's identifier of the message
  core::TDateTime DateEnvoi = 0;
  core::Integer _GenreCible = 0;
  core::String NomCible;
  core::String NomClasseCible;
  core::Cardinal NumeroCible = 0;  // 0 for none or deleted
  core::Integer _GenreDestinataire = 0;
  core::String NomDestinataire;
  core::String TelDestinataire;
  core::Cardinal NumeroDestinataire = 0;  // 0 for none or deleted
  core::String LibelleSMSType;            // the template's label when sent
  core::Cardinal NumeroSMSType = 0;       // 0 for none
  core::String Texte;
  core::Integer CodeStatut = 0;  // the gateway's status; 0 for a message received
  core::String Erreur;
  double Cout = 0;
  TypeProduitMessage ProduitEnvoyeur{};
  bool EstExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypeSMSEnvoye, Ident, JQSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, NumeroCible,
                       _GenreDestinataire, NomDestinataire, TelDestinataire, NumeroDestinataire, LibelleSMSType,
                       NumeroSMSType, Texte, CodeStatut, Erreur, Cout, ProduitEnvoyeur, EstExtrait)

}  // namespace model::shared
