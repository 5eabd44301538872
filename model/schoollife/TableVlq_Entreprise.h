#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the references to the shared
// reference lists whose deletions read or are refused by them. Its other
// fields, indexes and lookups come with that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"

namespace model::shared {
class TXiCivilite;
class TXiPays;
}  // namespace model::shared

namespace model::schoollife {

struct TypeEntreprise {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroDomaineProfessionnel = 0;  // 0 for none
  core::Cardinal NumeroFonctionResponsable = 0;   // the contact's function, 0 for none
  // Set on the rows received from the server; never stored.
  bool EStExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypeEntreprise, Ident, NumeroDomaineProfessionnel, NumeroFonctionResponsable, EStExtrait)

class TXiEntreprise : public objectdb::TXiProvisoire<TypeEntreprise> {
 public:
  TXiEntreprise(model::shared::TXiCivilite* /*ATableCivilite*/,
                model::shared::TXiDomaineProfessionnel* ATableDomaineProfessionnel,
                model::shared::TXiFonctionEntreprise* ATableFonctionEntreprise, model::shared::TXiPays* /*ATablePays*/)
      : FTableDomaineProfessionnel(ATableDomaineProfessionnel), FTableFonctionEntreprise(ATableFonctionEntreprise) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableDomaineProfessionnel) DeclarerReference(u"NumeroDomaineProfessionnel", FTableDomaineProfessionnel, true);
    if (FTableFonctionEntreprise) DeclarerReference(u"NumeroFonctionResponsable", FTableFonctionEntreprise, true);
  }
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDeDomaineProfessionnelNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEntreprise::NumeroDomaineProfessionnel, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableDomaineProfessionnel;  // not owned
  objectdb::TXiClientServeur_* FTableFonctionEntreprise;    // not owned
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeEntreprise);
