// The image table, the placement of images and the image objects. DrawImage hands EPS, AI and WMF
// files to their converters (eps.cpp, wmf.cpp); for any other file it looks the upper-cased
// name and frame up in the table; on the first use it adds an entry and hands the file's bytes to
// the loader of its extension, which writes the image object through StoreImage (or its rows as
// they are made through StoreImageRows). Every use then writes one placement that names the
// object; an entry for which no object was written draws nothing, now and later, without loading
// again. AddImage fills an entry from bytes in memory.

#include <cmath>
#include <functional>
#include <memory>

#include "pdf/core/Marlpen.h"
#include "pdf/graphics/images/errors.h"
#include "platform/cp1252.h"

namespace {

// The last four characters of an upper-cased name, where the loaders' extensions stand; ".JPEG",
// the other extension of JPEG files, is ".JPG".
std::string_view Tail(std::string_view key) {
    if (key.ends_with(".JPEG")) return ".JPG";
    return key.substr(key.size() < 4 ? 0 : key.size() - 4);
}

}  // namespace

// ---- The table

int Marlpen::NewImageEntry() {
    ++m_ImageCount;
    GrowTable(m_Images, m_ImageCount);
    m_Images[static_cast<std::size_t>(m_ImageCount)] = ImageRecord{};
    return m_ImageCount;
}

int Marlpen::FindImage(const std::string& key, std::int16_t frame) const {
    const auto found = m_ImageIndex.find({key, frame});
    return found == m_ImageIndex.end() ? 0 : found->second;
}

void Marlpen::IndexImage(int index) {
    const ImageRecord& e = m_Images[static_cast<std::size_t>(index)];
    m_ImageIndex.try_emplace({e.Key, e.Frame}, index);
}

std::int16_t Marlpen::ImageFrame(std::string_view tail, std::int16_t FrameNumber) {
    return tail == ".GIF" ? FrameNumber : std::int16_t{1};
}

void Marlpen::ImageError(const std::string& Filename, int number, std::string_view description) {
    if (description.empty()) description = pdf::images::ErrorDescription(number);
    StoreError("DrawImage", Filename, number, description);
}

bool Marlpen::LoadRaster(std::string_view tail, const std::string& Filename, const std::string* Data,
                         std::int16_t Frame, const std::string& ColorMask) {
    // owned: the file's bytes, read here, which a loader may take over for its image; null for
    // the caller's bytes.
    std::function<void(const std::string&, std::string* owned)> load;
    if (tail == ".JPG")
        load = [&](const std::string& bytes, std::string*) { LoadJpeg(Filename, bytes); };
    else if (tail == ".PNG")
        load = [&](const std::string& bytes, std::string*) { LoadPng(Filename, bytes); };
    else if (tail == ".BMP" && !Data) {
        LoadBmpFile(Filename, ColorMask);
        return true;
    } else if (tail == ".BMP")
        load = [&](const std::string& bytes, std::string*) {
            pdf::images::MaskColor mask;
            LoadBmp(Filename, BmpMask(Filename, ColorMask, mask) ? &mask : nullptr, bytes);
        };
    else if (tail == ".TGA" && !Data) {
        LoadTgaFile(Filename);
        return true;
    } else if (tail == ".TGA")
        load = [&](const std::string& bytes, std::string* owned) { LoadTga(Filename, bytes, owned); };
    else if (tail == ".GIF")
        load = [&](const std::string& bytes, std::string*) { LoadGif(Filename, bytes, Frame); };
    if (!load) return false;
    if (Data) {
        load(*Data, nullptr);
        return true;
    }
    // The platform finds the file whatever the letter case of its name.
    std::string bytes;
    if (const platform::FileError e = m_Host.files.readAll(Filename, bytes))
        ImageError(Filename, e.number, e.description);
    else if (!ImageFileEmpty(Filename, static_cast<std::int64_t>(bytes.size())))
        load(bytes, &bytes);
    return true;
}

bool Marlpen::ImageFileEmpty(const std::string& Filename, std::int64_t size) {
    // An empty file is there: it is no missing one, and has no bytes for a loader to read.
    if (size != 0) return false;
    ImageError(Filename, pdf::images::subscriptError, "Subscript out of range: the file is empty");
    return true;
}

// ---- Registering and drawing

std::string Marlpen::AddImage(const std::string& Alias, const std::string& ImgSample,
                              std::int16_t FrameNumber, const std::string& ColorMask) {
    if (!DocumentOpen("AddImage")) return {};
    const int index = NewImageEntry();
    const std::string key = platform::cp1252::upper(Alias);
    const std::string_view tail = Tail(key);
    const std::int16_t frame = ImageFrame(tail, FrameNumber);
    // The frame comes first, so that an alias whose bytes were refused is found all the same and
    // draws nothing, instead of being looked for as a file.
    m_Images[static_cast<std::size_t>(index)].Frame = frame;
    if (!LoadRaster(tail, {}, &ImgSample, frame, ColorMask)) return {};  // the entry stays empty
    m_Images[static_cast<std::size_t>(index)].Key = key;
    IndexImage(index);
    return Alias;
}

void Marlpen::DrawImage(const std::string& Filename, float DestX, float DestY, float ImgWidth,
                        float ImgHeight, std::int16_t FrameNumber, const std::string& ColorMask) {
    if (!DocumentOpen("DrawImage")) return;
    const std::string key = platform::cp1252::upper(Filename);
    const std::string_view tail = Tail(key);
    // Line art and metafiles become drawing operators of their own, with no table entry.
    if (tail == ".EPS" || std::string_view(key).ends_with(".AI")) {
        DrawEpsFile(Filename, DestX, DestY, ImgWidth, ImgHeight);
        return;
    }
    if (tail == ".WMF") {
        DrawWmfFile(Filename, DestX, DestY, ImgWidth, ImgHeight);
        return;
    }
    const std::int16_t frame = ImageFrame(tail, FrameNumber);
    int b = FindImage(key, frame);
    if (b == 0) {
        b = NewImageEntry();
        ImageRecord& e = m_Images[static_cast<std::size_t>(b)];
        e.Key = key;
        e.Frame = frame;
        if (!LoadRaster(tail, key, nullptr, frame, ColorMask)) {
            // A file that no loader takes draws nothing, and the caller is told why.
            if (m_Host.files.isFile(key))
                ImageError(key, pdf::images::invalidFormatError,
                           "Invalid file format: no loader takes this kind of file");
            else
                ImageError(key, pdf::images::fileNotFoundError);
        }
        IndexImage(b);
    }
    PlaceImage(b, DestX, DestY, ImgWidth, ImgHeight);
}

void Marlpen::PlaceImage(int b, float DestX, float DestY, float ImgWidth, float ImgHeight) {
    const ImageRecord& e = m_Images[static_cast<std::size_t>(b)];
    // Without its object there is nothing to name: no placement, and no size to take a ratio of.
    if (e.Object == 0 || e.Width < 1 || e.Height < 1) return;
    SetXY(DestX, DestY);
    const double f = m_UnitFactor;
    if (ImgWidth == 0 && ImgHeight == 0) {
        ImgWidth = static_cast<float>(e.Width / f);
        ImgHeight = static_cast<float>(e.Height / f);
    } else if (ImgWidth == 0) {
        ImgWidth = static_cast<float>(static_cast<double>(ImgHeight) * e.Width / e.Height);
    } else if (ImgHeight == 0) {
        ImgHeight = static_cast<float>(static_cast<double>(ImgWidth) * e.Height / e.Width);
    }
    const float top = m_PageHeight - m_CurrentY;
    SetLastRect(m_CurrentX, top, m_CurrentX + ImgWidth * m_UnitFactor, top - ImgHeight * m_UnitFactor);

    // The page runs downwards: rows stored from the top are placed with a negative height from the
    // image's bottom edge.
    const bool topFirst = e.Kind == 0 || e.Kind == 2;
    std::string line = "q ";
    AppendCoord(line, ImgWidth);
    line += " 0 0 ";
    AppendCoord(line, topFirst ? -ImgHeight : ImgHeight);
    line += ' ';
    AppendPoint(line, DestX, topFirst ? DestY + ImgHeight : DestY);
    line += " cm /";
    line += m_NameTag;
    line += "IMG_";
    line += std::to_string(b);
    line += " Do Q";
    AddContentLine(line);
}

// ---- Image objects

Marlpen::ImageHead Marlpen::OpenImageObject(std::uint8_t Kind, std::string_view Palette, std::int32_t Width,
                                            std::int32_t Height, int Bits, std::string_view Name,
                                            std::string_view ColorSpace, std::string_view Filter,
                                            std::string_view Mask, std::string_view Decode) {
    const std::string cs = Kind >= 1 && Kind <= 5 ? std::string("DeviceRGB") : std::string(ColorSpace);
    const bool flate = Filter == "/FlateDecode";
    ImageHead h;
    // An indexed image: PNG's palette kind, or an image pattern, GIF or BMP of 8 bits or fewer.
    h.indexed = flate ? Kind == 5 : Kind >= 2 && Kind <= 5 && Bits <= 8;
    // The highest index is the palette's last whole entry, as far as the index bits reach; a
    // palette too short for one entry is taken as one black entry.
    int highest = 0;
    if (h.indexed) {
        const std::int64_t entries = static_cast<std::int64_t>(Palette.size() / 3);
        const std::int64_t reach = std::int64_t{1} << (Bits < 1 ? 1 : Bits);
        highest = static_cast<int>(std::max<std::int64_t>(1, std::min(entries, reach)) - 1);
        h.palette.assign(Palette.substr(0, static_cast<std::size_t>(highest + 1) * 3));
        h.palette.resize(static_cast<std::size_t>(highest + 1) * 3, '\0');
    }

    h.number = OpenObj(0);
    std::string line = "<< /Type /XObject /Subtype /Image /Name ";
    line += Name;
    line += " /Width " + std::to_string(Width) + " /Height " + std::to_string(Height);
    WriteLine(line);
    if (!Mask.empty()) WriteLine("/Mask [" + std::string(Mask) + "]");
    const std::string indexedSpace =
        "[/Indexed /" + cs + " " + std::to_string(highest) + " " + std::to_string(h.number + 1) + " 0 R]";
    if (flate) {
        WriteLine("/BitsPerComponent " + std::to_string(Bits) + " /ColorSpace " +
                  (h.indexed ? indexedSpace : "/" + cs));
        h.decodeParms = "<</Predictor 15 /Colors ";
        h.decodeParms += ColorSpace == "DeviceRGB" ? '3' : '1';
        h.decodeParms +=
            " /BitsPerComponent " + std::to_string(Bits) + " /Columns " + std::to_string(Width) + ">>";
    } else if (Kind == 0 || Kind == 1 || Bits == 24) {
        WriteLine("/BitsPerComponent 8 /ColorSpace /" + cs);
    } else if (h.indexed) {
        WriteLine("/BitsPerComponent " + std::to_string(Bits) + " /ColorSpace " + indexedSpace);
    }
    if (!Decode.empty()) WriteLine("/Decode [" + std::string(Decode) + "]");
    return h;
}

void Marlpen::CloseImageObject(ImageHead& h) {
    CloseObj();
    if (h.indexed) {
        OpenObj(0);
        WriteLine("<<");
        WriteStream(h.palette, 0, {}, 0, 1);
        CloseObj();
    }
}

int Marlpen::WriteImageObject(std::uint8_t Kind, std::string Data, std::string_view Palette,
                              std::int32_t Width, std::int32_t Height, int Bits, std::string_view Name,
                              std::string_view ColorSpace, std::string_view Filter, std::string_view Mask,
                              std::string_view Decode) {
    ImageHead h = OpenImageObject(Kind, Palette, Width, Height, Bits, Name, ColorSpace, Filter, Mask, Decode);
    WriteStream(Data, 0, Filter, 0, 1, h.decodeParms);
    CloseImageObject(h);
    return h.number;
}

void Marlpen::ListImage(std::uint8_t Kind, std::int32_t Width, std::int32_t Height, std::int16_t Frame, int n,
                        const std::string& name) {
    ImageRecord& e = m_Images[static_cast<std::size_t>(m_ImageCount)];
    e.Height = Height;
    e.Width = Width;
    e.Kind = Kind >= 5 ? 0 : Kind;
    e.Frame = Frame;
    e.Object = n;
    m_XObjectResources += name + " " + std::to_string(n) + " 0 R ";
}

int Marlpen::StoreImage(std::uint8_t Kind, std::string Data, std::string_view Palette, std::int32_t Width,
                        std::int32_t Height, int Bits, std::string_view ColorSpace, std::string_view Filter,
                        std::string_view Mask, std::int16_t Frame, std::string_view Decode) {
    const std::string name = "/" + m_NameTag + "IMG_" + std::to_string(m_ImageCount);
    const int n = WriteImageObject(Kind, std::move(Data), Palette, Width, Height, Bits, name, ColorSpace,
                                   Filter, Mask, Decode);
    ListImage(Kind, Width, Height, Frame, n, name);
    return n;
}

bool Marlpen::ImageRowsStreamed() const {
    return m_ImageFilters == 0 && !m_Protected;
}

int Marlpen::StoreImageRows(std::uint8_t Kind, const pdf::images::Raster& head, std::int64_t rowsPerFill,
                            const std::function<void(std::int64_t, std::int64_t, char*)>& fill) {
    const std::string name = "/" + m_NameTag + "IMG_" + std::to_string(m_ImageCount);
    const std::int64_t rowBytes = (std::int64_t{head.width} * head.bits + 7) / 8;
    ImageHead h =
        OpenImageObject(Kind, head.palette, head.width, head.height, head.bits, name, {}, {}, head.mask);
    // The stream as WriteStream writes raw data, its rows written as they are made.
    WriteLine("/Length " + std::to_string(rowBytes * head.height) + " >>\rstream");
    m_ClearWritten = true;
    // One block of rows, made again for each fill: never cleared first, since the fill writes every
    // byte of it, and small enough to stay in the processor's cache from the fill to the write.
    const std::int64_t perFill = std::max<std::int64_t>(1, std::min<std::int64_t>(rowsPerFill, head.height));
    const auto rows =
        std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(perFill * rowBytes + imageRowsSlack));
    for (std::int64_t first = 0; first < head.height; first += perFill) {
        const std::int64_t count = std::min<std::int64_t>(perFill, head.height - first);
        fill(first, count, rows.get());
        m_File.write(std::string_view(rows.get(), static_cast<std::size_t>(count * rowBytes)));
    }
    m_File.write("\n");
    WriteLine("endstream");
    CloseImageObject(h);
    ListImage(Kind, head.width, head.height, 1, h.number, name);
    return h.number;
}
