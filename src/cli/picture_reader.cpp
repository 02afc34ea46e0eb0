/*
 * Reads a picture file whole, picks the decoder by its first bytes and returns the pixels reduced
 * to the working size. Both decoders learn the stated size from the header and check it before
 * they allocate pixels. Failures of either library leave as FileError: the PNG reader tests return
 * values, while the JPEG reader is reached by a long jump from libjpeg's callbacks. Library state
 * has to be released by hand before a throw.
 */
#include "cli/picture_reader.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE first
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "formats/file_io.h"
#include "model/picture_conversion.h"

namespace picoran::cli {

namespace {

constexpr const char* kWhat = "picture file";

[[noreturn]] void ThrowMalformed(const std::filesystem::path& path, const std::string& why) {
    throw FileError(FileErrorKind::Malformed, DescribeFileProblem(path, why));
}

void CheckStatedSize(const std::filesystem::path& path, std::int64_t width, std::int64_t height) {
    if (WithinPictureLimit(width, height)) return;
    throw FileError(FileErrorKind::TooLarge,
                    DescribeFileProblem(path, "the picture is " + std::to_string(width) + " x " +
                                                  std::to_string(height) +
                                                  " pixels; at most 100 megapixels are read"));
}

bool IsPng(const std::vector<std::uint8_t>& bytes) {
    // The length is tested first because the signature check reads eight bytes.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}
bool IsJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

PixelGrid ReadPng(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        ThrowMalformed(path, image.message);
    const std::int64_t width = image.width, height = image.height;
    if (!WithinPictureLimit(width, height)) {
        // The throw in CheckStatedSize would skip any later cleanup, so the image is freed first.
        png_image_free(&image);
        CheckStatedSize(path, width, height);
    }
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format; RGBA takes four
    // bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        ThrowMalformed(path, image.message);
    PixelGrid picture{int(width), int(height), {}, {}};
    picture.pixels.reserve(rgba.size() / 4);
    picture.alpha.reserve(rgba.size() / 4);
    // Splits each group of four bytes into a colour and its alpha, so both lists share one index.
    // A JPEG has no alpha and leaves that list empty.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        picture.pixels.push_back({rgba[i], rgba[i + 1], rgba[i + 2]});
        picture.alpha.push_back(rgba[i + 3]);
    }
    return picture;
}

// libjpeg reports errors by a jump back to the reader, and so does a warning:
// a JPEG cut short decodes as grey, which is refused rather than converted.
struct JpegErrors {
    // Must stay the first member: libjpeg holds only a pointer to the manager, and JpegFailed
    // casts that pointer back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void JpegFailed(j_common_ptr info) {
    // The message is formatted before the jump, while the decoder's state that it describes still
    // exists.
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

void JpegMessage(j_common_ptr info, int level) {
    // Negative levels are warnings and end the read; trace messages, from 0 up, are dropped.
    if (level < 0) JpegFailed(info);
}

PixelGrid ReadJpeg(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFailed;
    errors.manager.emit_message = JpegMessage;
    errors.message[0] = 0;
    PixelGrid picture;
    std::vector<std::uint8_t> line;
    std::int64_t statedWidth = 0, statedHeight = 0;
    // Zero on the direct call, nonzero when JpegFailed jumps back, so decoder errors from the
    // calls below end in this block.
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        if (statedWidth > 0 && !WithinPictureLimit(statedWidth, statedHeight))
            CheckStatedSize(path, statedWidth, statedHeight);
        ThrowMalformed(path, errors.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    statedWidth = info.image_width;
    statedHeight = info.image_height;
    if (!WithinPictureLimit(statedWidth, statedHeight)) {
        jpeg_destroy_decompress(&info);
        CheckStatedSize(path, statedWidth, statedHeight);
    }
    // The decoder's own reduction, as far as it keeps the working size.
    info.scale_num = 1;
    info.scale_denom = 1;
    const std::int64_t longer = std::max(statedWidth, statedHeight);
    // Doubles the divisor while the longer side stays at least the working side. With a side five
    // times as long, 2 and 4 pass and 8 would leave too little, so the divisor ends at 4.
    while (info.scale_denom < 8 && longer / (info.scale_denom * 2) >= kWorkingPictureSide)
        info.scale_denom *= 2;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is known only after the start call, which applies the scale.
    picture.width = int(info.output_width);
    picture.height = int(info.output_height);
    picture.pixels.reserve(std::size_t(picture.width) * picture.height);
    line.resize(std::size_t(picture.width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = line.data();
        // Each call advances output_scanline, which is what ends the loop.
        jpeg_read_scanlines(&info, &row, 1);
        for (std::size_t x = 0; x < line.size(); x += 3)
            picture.pixels.push_back({line[x], line[x + 1], line[x + 2]});
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

}  // namespace

PixelGrid ReadPicture(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = ReadFileWithin(path, kLargestPictureFileBytes, kWhat);
    // The content decides, not the file's extension.
    if (IsPng(bytes)) return ReducedPicture(ReadPng(path, bytes), kWorkingPictureSide);
    if (IsJpeg(bytes)) return ReducedPicture(ReadJpeg(path, bytes), kWorkingPictureSide);
    ThrowMalformed(path, "not a PNG or JPEG picture");
}

}  // namespace picoran::cli
