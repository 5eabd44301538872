#include "services/product/ImplServiceVlq_Photos.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/FormateurBinaire.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Photo.h"
#include "objectdb/Transactions.h"
#include "platform/FichierVerrouille.h"
#include "platform/Fichiers.h"
#include "platform/Jpeg.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "services/product/ResultatBaseVlq.h"
#include "services/product/ServicesServeurWeb.h"

namespace services::product {

namespace contrats = model::contracts;
using model::queries::TypeGenreRessourcePhoto;

namespace {

constexpr const char16_t* kInfosPhotosASupprimer = u"PhotosASupprimer";

// The photo files a transaction will remove once it is committed by the
// outermost one; a nested commit hands them to the enclosing transaction,
// a rollback forgets them.
class TPhotosASupprimer : public objectdb::TInfosTransactionSupplementaire {
 public:
  explicit TPhotosASupprimer(objectdb::ITransactionBase* ATransaction)
      : TInfosTransactionSupplementaire(kInfosPhotosASupprimer), FTransaction(ATransaction) {}

  static TPhotosASupprimer& De(objectdb::ITransactionBase& ATransaction) {
    if (auto* i = dynamic_cast<TPhotosASupprimer*>(ATransaction.GetInfos(kInfosPhotosASupprimer))) return *i;
    auto i = std::make_unique<TPhotosASupprimer>(&ATransaction);
    TPhotosASupprimer& r = *i;
    ATransaction.AddInfos(std::move(i));
    return r;
  }
  void Ajouter(const std::filesystem::path& AChemin) { FChemins.push_back(AChemin); }
  void Retirer(const std::filesystem::path& AChemin) { std::erase(FChemins, AChemin); }

  void Rollback() override { FChemins.clear(); }
  void Commit() override {
    auto chemins = std::move(FChemins);
    FChemins.clear();
    if (TRef<objectdb::ITransactionBase> mere = FTransaction->GetTransactionMere()) {
      TPhotosASupprimer& m = De(*mere);
      for (auto& c : chemins) m.Ajouter(c);
      return;
    }
    for (const auto& c : chemins) Supprimer(c);
  }
  // A missing file is no failure.
  static void Supprimer(const std::filesystem::path& AChemin) {
    std::error_code erreur;
    std::filesystem::remove(AChemin, erreur);
  }

 private:
  objectdb::ITransactionBase* FTransaction;  // owns this object
  std::vector<std::filesystem::path> FChemins;
};

// The bytes of a photo file when they form a sound image within bounds.
bool LireImage(const String& ANom, std::string& AOctets) {
  AOctets.clear();
  const int64_t taille = platform::TFile::GetSize(ANom);
  if (taille <= 0 || taille > platform::kTailleMaxJpeg) return false;
  if (!platform::LireFichier(platform::VersChemin(ANom), AOctets) || !platform::VerifierJpeg(AOctets).empty()) {
    AOctets.clear();
    return false;
  }
  return true;
}

core::TPossede<core::TFluxSerialisable> FluxVide() { return core::Creer<core::TFluxSerialisable>(); }

}  // namespace

void TServicePhotos::DefinirProxies() {
  TServiceDe::DefinirProxies();
  DefinirProxiesDuContrat(contrats::IServicePhotosServeur::IID, shared::kVisibiliteServeurWeb);
  AutoriserOperations(*FListeProxies, contrats::IServicePhotosServeur::IID,
                      {u"LirePhoto", u"LireToutesPhotosEleveDeGroupe", u"LireToutesPhotosEleveDeClasse",
                       u"FiltrerTableauRessourceAvecPhoto"},
                      12);
}

bool TServicePhotos::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<contrats::IServicePhotosServeur>(this, AIID, AObjet) || TServiceDe::GetInterfacePropre(AIID, AObjet);
}

String TServicePhotos::NomFichier(TGenre AGenre, Cardinal ANumero) const {
  return BaseVlq(FBaseXiVlq).RequetesPhoto()->GetNomFichierPhoto(static_cast<TypeGenreRessourcePhoto>(AGenre),
                                                                  ANumero);
}

void TServicePhotos::EcrirePhoto(TGenre AGenreArticle, Cardinal ANumeroArticle, core::TFluxSerialisable* AStream) {
  const std::filesystem::path chemin = platform::VersChemin(NomFichier(AGenreArticle, ANumeroArticle));
  if (!platform::TDirectory::CreateDirectory(platform::DepuisChemin(chemin.parent_path())))
    core::CreerRef<TResultatErreurFichierPhoto>()->DeclencherException();
  std::string octets;
  if (AStream && AStream->GetSize() > 0) {
    octets.resize(static_cast<size_t>(std::min<int64_t>(AStream->GetSize(), platform::kTailleMaxJpeg + 1)));
    std::copy_n(AStream->Octets(), octets.size(), octets.begin());
  }
  if (const std::string raison = platform::VerifierJpeg(octets); !raison.empty())
    throw core::EResultat(u"Image JPEG invalide : " + platform::U16(raison));
  // A removal of this file still pending in the enclosing transactions would take the new photo.
  if (TRef<objectdb::ITransactionBase> t = CreerTransaction(false)) {
    for (TRef<objectdb::ITransactionBase> m = t; m; m = m->GetTransactionMere())
      if (auto* i = dynamic_cast<TPhotosASupprimer*>(m->GetInfos(kInfosPhotosASupprimer))) i->Retirer(chemin);
    t->Commit();
  }
  std::string erreur;
  if (!platform::RemplacerAtomiquement(chemin, octets.data(), static_cast<int64_t>(octets.size()), erreur))
    core::CreerRef<TResultatErreurFichierPhoto>()->DeclencherException();
}

void TServicePhotos::SupprimerPhoto(TGenre AGenreArticle, Cardinal ANumeroArticle) {
  if (!model::queries::LocalisationPersistancePhoto()) return;
  const std::filesystem::path chemin = platform::VersChemin(NomFichier(AGenreArticle, ANumeroArticle));
  TRef<objectdb::ITransactionBase> t = CreerTransaction(false);
  if (!t) {
    TPhotosASupprimer::Supprimer(chemin);
    return;
  }
  TPhotosASupprimer::De(*t).Ajouter(chemin);
  t->Commit();
}

void TServicePhotos::SupprimerPhotosTableauRessourcePhoto(TGenre AGenreArticles,
                                                          const core::TCardinalDynArray& ANumerosArticles) {
  for (Cardinal n : ANumerosArticles) {
    try {
      SupprimerPhoto(AGenreArticles, n);
    } catch (...) {
    }
  }
}

void TServicePhotos::LirePhoto(TGenre AGenreArticle, Cardinal ANumeroArticle,
                               core::TPossede<core::TFluxSerialisable>& AStream) {
  AStream = FluxVide();
  std::string octets;
  if (!LireImage(NomFichier(AGenreArticle, ANumeroArticle), octets)) return;
  AStream->Write(octets.data(), static_cast<int64_t>(octets.size()));
  AStream->SetPosition(0);
}

void TServicePhotos::EcrirePhotosEleves(const core::TCardinalDynArray& AEleves,
                                        core::TPossede<core::TFluxSerialisable>& AStream) {
  AStream = FluxVide();
  if (AEleves.empty()) return;
  auto& eleves = *BaseVlq(FBaseXiVlq).XiEleve();
  core::TBinaryFormatter f(core::TEncodage::Utf8, true, AStream.get(), false);
  const int64_t debut = AStream->Position();
  f.WriteLongInt(0);
  core::Integer nombre = 0;
  for (Cardinal n : AEleves) {
    const Cardinal ident = eleves.Get(n).Ident;
    try {
      core::TPossede<core::TFluxSerialisable> photo;
      LirePhoto(TGenre(TypeGenreRessourcePhoto::PHOTO_Eleve), n, photo);
      if (!photo || photo->GetSize() == 0) continue;
      f.WriteLongWord(ident);
      f.WriteLongInt(static_cast<core::Integer>(photo->GetSize()));
      f.WriteBuffer(photo->Octets(), static_cast<core::Integer>(photo->GetSize()));
      ++nombre;
    } catch (...) {
    }
  }
  if (nombre == 0) return;
  const int64_t fin = AStream->Position();
  AStream->SetPosition(debut);
  f.WriteLongInt(nombre);
  AStream->SetPosition(fin);
}

void TServicePhotos::LireToutesPhotosEleveDeGroupe(Cardinal ANumeroGroupe,
                                                   core::TPossede<core::TFluxSerialisable>& AStream) {
  EcrirePhotosEleves(BaseVlq(FBaseXiVlq).RequetesEleve()->ListeDesElevesDuGroupeNumero(ANumeroGroupe), AStream);
}

void TServicePhotos::LireToutesPhotosEleveDeClasse(Cardinal ANumeroClasse,
                                                   core::TPossede<core::TFluxSerialisable>& AStream) {
  EcrirePhotosEleves(BaseVlq(FBaseXiVlq).RequetesEleve()->ListeDesElevesDeLaClasseNumero(ANumeroClasse), AStream);
}

std::vector<bool> TServicePhotos::FiltrerTableauRessourceAvecPhoto(TGenre AGenreArticles,
                                                                   const core::TCardinalDynArray& ANumerosArticles) {
  std::vector<bool> r;
  r.reserve(ANumerosArticles.size());
  for (Cardinal n : ANumerosArticles) r.push_back(platform::TFile::Exists(NomFichier(AGenreArticles, n)));
  return r;
}

}  // namespace services::product
