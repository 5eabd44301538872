#include "services/shared/ImplServiceCP_LettreType.h"

#include <fstream>
#include <iterator>

#include "platform/Fichiers.h"
#include "services/shared/ResultatDebug.h"

namespace services::shared {

using model::shared::kGenreFichierLettreType;
using model::shared::TypeLettreType;

TServiceLettreType::TServiceLettreType(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                       objectdb::TBaseXi* ABaseXi, model::shared::TXiLettreTypeQDR* ATableLettreType,
                                       model::shared::TXiFichierExterne* ATableFichierExterne,
                                       objectdb::TNetBase* ANetBase)
    : TServiceMarvix(AListeProxies, ABaseXi, ANetBase),
      FTableLettreType(ATableLettreType),
      FTableFichierExterne(ATableFichierExterne) {}

bool TServiceLettreType::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceLettreType>(this, AIID, AObjet) ||
         Offrir<mc::IServiceLettreTypeServeur>(this, AIID, AObjet) || TServiceMarvix::GetInterfacePropre(AIID, AObjet);
}

TRef<mc::IServiceFichierExterne> TServiceLettreType::FichierExterne() const {
  return mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies);
}

namespace {
[[noreturn]] void ContexteIncorrect() {
  throw core::EResultat(TRef<core::IResultat>(core::CreerRef<TResultatBaseContexteIncorrect>()));
}
String SansExtension(const String& ANom) {
  const size_t point = ANom.find_last_of(u'.');
  const size_t separateur = ANom.find_last_of(u"\\/");
  if (point == String::npos || (separateur != String::npos && point < separateur)) return ANom;
  return ANom.substr(0, point);
}
}  // namespace

std::unique_ptr<core::TFluxSerialisable, core::TLibereur> ChargerFichier(const std::filesystem::path& AChemin) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(AChemin, ec)) return nullptr;
  std::ifstream in(AChemin, std::ios::binary);
  if (!in) return nullptr;
  const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto flux = core::Creer<core::TFluxSerialisable>();
  flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux->SetPosition(0);
  return flux;
}

TRef<core::IResultat> TServiceLettreType::ModifierNomFichier(Cardinal ANumero, const String& ANomFichier) {
  EnTransaction(*this, [&] {
    VerifierModifiable(*FTableLettreType, ANumero);
    const TypeLettreType l = FTableLettreType->Get(ANumero);
    FichierExterne()->ModifierNomFichier(l.NumeroFichierExterne, ANomFichier);
    LeverSiErreur(ModifierLibelle(ANumero, SansExtension(ANomFichier)));
    LeverSiErreur(ModifierFichierPresent(ANumero, true));
  });
  return {};
}

TRef<core::IResultat> TServiceLettreType::ModifierStreamFichier(Cardinal ANumero, core::TFluxSerialisable* AStream,
                                                                bool AFichierPhysiqueSeulement) {
  if (!AStream) ContexteIncorrect();
  EnTransaction(*this, [&] {
    const TypeLettreType l = FTableLettreType->Get(ANumero);
    FichierExterne()->ModifierFichier(l.NumeroFichierExterne, AStream, AFichierPhysiqueSeulement);
    LeverSiErreur(ModifierFichierPresent(ANumero, true));
  });
  return {};
}

TRef<core::IResultat> TServiceLettreType::ModifierEnregistrementStreamFichier(Cardinal ANumero,
                                                                              core::TFluxSerialisable* AStream) {
  if (!AStream) ContexteIncorrect();
  EnTransaction(*this, [&] {
    const TypeLettreType l = FTableLettreType->Get(ANumero);
    LeverSiErreur(ModifierStreamFichier(ANumero, AStream, true));
    AStream->SetPosition(0);
    FichierExterne()->ModifierEnregistrement(l.NumeroFichierExterne, AStream);
  });
  return {};
}

TRef<core::IResultat> TServiceLettreType::ModifierLibelle(Cardinal ANumero, const String& ALibelle) {
  ModifierArticleModifiable(*FTableLettreType, ANumero, [&](TypeLettreType& l) { l.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceLettreType::ModifierIdentLettreTypeSuivante(Cardinal ANumero, Cardinal AIdent) {
  ModifierArticle(*FTableLettreType, ANumero, [&](TypeLettreType& l) { l.IdentLettreTypeSuivante = AIdent; });
  return {};
}

TRef<core::IResultat> TServiceLettreType::ModifierDelaiLettreTypeSuivante(Cardinal ANumero, Cardinal ADelai) {
  ModifierArticle(*FTableLettreType, ANumero, [&](TypeLettreType& l) { l.DelaiLettreTypeSuivante = ADelai; });
  return {};
}

TRef<core::IResultat> TServiceLettreType::ModifierProposeeParDefaut(Cardinal ANumero, bool AProposee) {
  ModifierArticle(*FTableLettreType, ANumero, [&](TypeLettreType& l) { l.ProposeeParDefaut = AProposee; });
  return {};
}

TRef<core::IResultat> TServiceLettreType::ModifierProposeeParDefautTableau(const core::TCardinalDynArray& ANumeros,
                                                                           bool AProposee,
                                                                           TypeOptionOperationTableau AOption) {
  return OperationTableauLettres(TypeResultatTableau::Modification, *FTableLettreType, ANumeros, AOption,
                                 [&](Cardinal n) { return ModifierProposeeParDefaut(n, AProposee); });
}

TRef<core::IResultat> TServiceLettreType::ModifierFichierPresent(Cardinal ANumero, bool APresent) {
  ModifierArticle(*FTableLettreType, ANumero, [&](TypeLettreType& l) { l.FichierPresent = APresent; });
  return {};
}

TRef<core::IResultat> TServiceLettreType::RestaurerLettreOriginale(Cardinal ANumero) {
  EnTransaction(*this, [&] {
    const TypeLettreType l = FTableLettreType->Get(ANumero);
    const String dossier = FTableFichierExterne->GetRepertoireRacineOriginauxPourGenre(kGenreFichierLettreType);
    std::error_code ec;
    if (dossier.empty() || !std::filesystem::is_directory(platform::VersChemin(dossier), ec))
      throw core::EResultat(TRef<core::IResultat>(core::CreerRef<TResultatRepertoireLettresOriginalesInexistant>()));
    const String nom = FTableFichierExterne->NomFichier(l.NumeroFichierExterne);
    const auto chemin = nom.empty() ? std::nullopt
                                    : platform::CheminSousRacine(platform::VersChemin(dossier), std::u16string_view(nom));
    auto original = chemin ? ChargerFichier(*chemin) : nullptr;
    if (!original)
      throw core::EResultat(TRef<core::IResultat>(core::CreerRef<TResultatLettreOriginaleInexistante>()));
    LeverSiErreur(ModifierStreamFichier(ANumero, original.get(), false));
  });
  return {};
}

void TServiceLettreType::AvantSuppression(Cardinal ANumero) {
  const Cardinal ident = FTableLettreType->Get(ANumero).Ident;
  for (Cardinal suivante : FTableLettreType->NumerosArticlesDeIdentLettreTypeSuivante(ident))
    LeverSiErreur(ModifierIdentLettreTypeSuivante(suivante, 0));
}

TRef<core::IResultat> TServiceLettreType::Supprimer(Cardinal ANumero) {
  EnTransaction(*this, [&] {
    VerifierSupprimable(*FTableLettreType, ANumero);
    AvantSuppression(ANumero);
    const Cardinal fichier = FTableLettreType->Get(ANumero).NumeroFichierExterne;
    FTableLettreType->DetruireCS(ANumero);
    if (FTableFichierExterne->Existe(fichier)) FichierExterne()->SupprimerFichier(fichier, true);
  });
  return {};
}

TRef<core::IResultat> TServiceLettreType::SupprimerTableau(const core::TCardinalDynArray& ANumeros,
                                                           TypeOptionOperationTableau AOption) {
  return OperationTableauLettres(TypeResultatTableau::Suppression, *FTableLettreType, ANumeros, AOption,
                                 [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceLettreType::SupprimerToutes(TypeOptionOperationTableau AOption) {
  core::TCardinalDynArray numeros;
  for (Cardinal n : FTableLettreType->NumerosArticles())
    if (FTableLettreType->EstSupprimable(n)) numeros.push_back(n);
  return SupprimerTableau(numeros, AOption);
}

TRef<core::IResultat> TServiceLettreType::RecupererStreamFichier(
    Cardinal ANumero, core::TPossede<core::TFluxSerialisable>& AStream) {
  AStream.reset();
  const TypeLettreType l = FTableLettreType->Get(ANumero);
  AStream = FTableFichierExterne->GetStream(l.NumeroFichierExterne);
  return {};
}

}  // namespace services::shared
