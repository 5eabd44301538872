#pragma once
// The shared base's sent-letter service: creation, with or without a
// document, and forgetting a deleted person (the letter keeps the names).
// Its contract registers only when the list holds none yet; the file reader
// (allowed in temporary consultation and in exclusive mode) always, and the
// local-only interface under its own GUID, refused to remote callers.
#include "services/shared/ImplServiceCP_LettreEnvoyee.h"

namespace services::shared {

namespace ms = model::shared;

// Reached only in this process.
struct IServiceLettreEnvoyeeLocal : virtual core::IInterface {
  static constexpr TGUID IID = mc::kGuidServiceLettreEnvoyeeQdrLocal;
  // A letter whose external-file record, named after the template's label
  // and "_SansFichier", has no content (size 0).
  [[nodiscard]] virtual TRef<core::IResultat> CreerSansFichier(
      ms::TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire, Cardinal ANumeroDestinataire,
      ms::TypeGenreIndividuMessage AGenreCible, const String& ANomCible, const String& ANomClasseCible,
      Cardinal ANumeroCible, ms::TypeCategorieMessage ACategorie, core::TDateTime ADateEnvoi,
      const String& ALibelleLettreType, Cardinal ANumeroLettreType, ms::TypeProduitMessage AProduitEnvoyeur,
      Cardinal& ANumeroCree) = 0;
};
// The local interface of the service registered in AListeProxies; nil when
// its proxy has no implementation, "Service non recensé" when none is listed.
core::TRef<IServiceLettreEnvoyeeLocal> GetServiceLettreEnvoyeeLocal(
    const objectdb::TListeProxiesServicesInvocables& AListeProxies);

class TServiceLettreEnvoyeeQdr : public TServiceLettreEnvoyee,
                                 public virtual mc::IServiceLettreEnvoyeeQdr,
                                 public virtual IServiceLettreEnvoyeeLocal {
 public:
  using TServiceLettreEnvoyee::TServiceLettreEnvoyee;
  // The registry's form: the base's tables, the deletion mode on.
  TServiceLettreEnvoyeeQdr(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                           objectdb::TNetBase* ANetBase);

  // Refused without a stream or a name ("Contexte d'appel incorrect").
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANomFichier, core::TFluxSerialisable* AStreamFichier,
                                            ms::TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                                            Cardinal ANumeroDestinataire, ms::TypeGenreIndividuMessage AGenreCible,
                                            const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
                                            ms::TypeCategorieMessage ACategorie, core::TDateTime ADateEnvoi,
                                            const String& ALibelleLettreType, Cardinal ANumeroLettreType,
                                            ms::TypeProduitMessage AProduitEnvoyeur, Cardinal& ANumeroCree) override;
  // The person's number becomes 0 on the letters sent to or about them.
  void GererSuppressionCibleOuDestinataire(ms::TypeGenreIndividuMessage AGenre, Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> CreerSansFichier(ms::TypeGenreIndividuMessage AGenreDestinataire,
                                                       const String& ANomDestinataire, Cardinal ANumeroDestinataire,
                                                       ms::TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                                                       const String& ANomClasseCible, Cardinal ANumeroCible,
                                                       ms::TypeCategorieMessage ACategorie, core::TDateTime ADateEnvoi,
                                                       const String& ALibelleLettreType, Cardinal ANumeroLettreType,
                                                       ms::TypeProduitMessage AProduitEnvoyeur, Cardinal& ANumeroCree) override;

 protected:
  void DefinirProxies() override;
  // The communications with families naming the letter go with it.
  void AvantSuppression(Cardinal ANumero) override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  struct TLettre {
    ms::TypeGenreIndividuMessage GenreDestinataire;
    const String& NomDestinataire;
    Cardinal NumeroDestinataire;
    ms::TypeGenreIndividuMessage GenreCible;
    const String &NomCible, &NomClasseCible;
    Cardinal NumeroCible;
    ms::TypeCategorieMessage Categorie;
    core::TDateTime DateEnvoi;
    const String& LibelleLettreType;
    Cardinal NumeroLettreType;
    ms::TypeProduitMessage ProduitEnvoyeur;
  };
  // The row of ALettre over the external file AFichier.
  Cardinal CreerLigne(const TLettre& ALettre, Cardinal AFichier);
};

}  // namespace services::shared
