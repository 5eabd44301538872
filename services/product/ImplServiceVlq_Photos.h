#pragma once
// The photo files of students, teachers and staff members (named by
// TRequetesPhoto). It writes no table. A written photo is decoded whole
// first (a stream that is no sound JPEG image writes nothing) and replaces
// the former one atomically, so a failed write keeps the old photo. A
// removal asked inside a transaction happens when the outermost one
// commits, and never when it rolls back; a write cancels a removal still
// pending for the same file. Without a photo location every operation
// needing a file raises, except the removals, which do nothing.
//
// The second interface serves the web pages: one photo, the photos of a
// class's or a group's students as one stream, and which rows have a
// photo; its operations are allowed during a temporary consultation and in
// exclusive mode.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServicePhotos : public TServiceVlqDe<model::contracts::IServicePhotos>,
                       public virtual model::contracts::IServicePhotosServeur {
 public:
  using TServiceVlqDe<model::contracts::IServicePhotos>::TServiceDe;
  using TGenre = model::contracts::TypeGenreRessourcePhoto;

  void EcrirePhoto(TGenre AGenreArticle, Cardinal ANumeroArticle, core::TFluxSerialisable* AStream) override;
  void SupprimerPhoto(TGenre AGenreArticle, Cardinal ANumeroArticle) override;
  // Each removal on its own: a number that fails does not stop the others.
  void SupprimerPhotosTableauRessourcePhoto(TGenre AGenreArticles, const core::TCardinalDynArray& ANumerosArticles) override;

  // An empty stream when the row has no photo or its file is no sound image.
  void LirePhoto(TGenre AGenreArticle, Cardinal ANumeroArticle, core::TPossede<core::TFluxSerialisable>& AStream) override;
  // Little-endian: the count (int32), then per photo the student's Ident
  // (uint32), the size (int32) and the bytes, in the list's order; students
  // without a readable photo are left out. Empty (no count) for no student.
  void LireToutesPhotosEleveDeGroupe(Cardinal ANumeroGroupe, core::TPossede<core::TFluxSerialisable>& AStream) override;
  void LireToutesPhotosEleveDeClasse(Cardinal ANumeroClasse, core::TPossede<core::TFluxSerialisable>& AStream) override;
  std::vector<bool> FiltrerTableauRessourceAvecPhoto(TGenre AGenreArticles,
                                                     const core::TCardinalDynArray& ANumerosArticles) override;

 protected:
  void DefinirProxies() override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  String NomFichier(TGenre AGenre, Cardinal ANumero) const;
  void EcrirePhotosEleves(const core::TCardinalDynArray& AEleves, core::TPossede<core::TFluxSerialisable>& AStream);
};

}  // namespace services::product
